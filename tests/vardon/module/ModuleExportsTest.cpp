// The library's own exports, as the simulator finds and calls them.
#include "TowerWorld.h"
#include "module/BuildDate.h"
#include "standin/ModuleSupport.h"

#include <regex>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace
{
using namespace vardon_test;

class ModuleExportsTest : public TowerTest
{
protected:
    void SetUp() override { createTower(); }

    // An export of the tower module the world has loaded.
    void *exportNamed(const char *name) const
    {
#ifdef _WIN32
        HMODULE m = GetModuleHandleA("vardon.dll");
        return m ? reinterpret_cast<void *>(GetProcAddress(m, name)) : nullptr;
#else
        const std::string path = folder.root() + "/Modules/vardon.so";
        void *m = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (!m)
            return nullptr;
        void *f = dlsym(m, name);
        dlclose(m);
        return f;
#endif
    }
};

TEST_F(ModuleExportsTest, HostLogsBuildDateInWordsAndTheInterfaceVersion)
{
    sim.reset(); // closes the log
    const std::string log = folder.read("Orbiter.log");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(log, m,
                                  std::regex("build ([A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}) "
                                             "\\([0-9]{6}\\), API 160828")))
        << log;
}

TEST_F(ModuleExportsTest, VersionIsTheSameOnEveryCall)
{
    typedef int (*VersionFn)();
    const VersionFn version = reinterpret_cast<VersionFn>(exportNamed("GetModuleVersion"));
    ASSERT_NE(version, nullptr);
    // The host's InitLib has asked once already; the cached number costs no further call.
    const unsigned long calls = standin::date2IntCalls();
    EXPECT_GE(calls, 1u);
    EXPECT_EQ(version(), 160828);
    EXPECT_EQ(version(), 160828);
    EXPECT_EQ(standin::date2IntCalls(), calls);
}

TEST_F(ModuleExportsTest, BuildDateIsMonthDayYearWithSingleBlanks)
{
    typedef const char *(*DateFn)();
    const DateFn date = reinterpret_cast<DateFn>(exportNamed("ModuleDate"));
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(std::regex_match(date(), std::regex("[A-Z][a-z]{2} [1-9][0-9]? [0-9]{4}")))
        << date();
    EXPECT_EQ(date(), date());
}

// The host shows only today's date; the compiler's padded days are seen here.
TEST(BuildDate, CompilerDatesBecomeSingleBlankWords)
{
    const struct {
        const char *compiler, *expected;
    } dates[] = {{"Mar  9 2022", "Mar 9 2022"},
                 {"Mar 19 2022", "Mar 19 2022"},
                 {"Jan  1 2030", "Jan 1 2030"}};
    for (const auto &d : dates) {
        char out[BUILD_DATE_SIZE];
        FormatBuildDate(d.compiler, out, sizeof out);
        EXPECT_STREQ(out, d.expected);
    }
    // A short buffer is never overrun and always terminated.
    char small[5] = {'x', 'x', 'x', 'x', 'x'};
    FormatBuildDate("Mar  9 2022", small, sizeof small);
    EXPECT_STREQ(small, "Mar ");
}

TEST_F(ModuleExportsTest, ExitWithNullDoesNothing)
{
    typedef void (*ExitFn)(VESSEL *);
    const ExitFn exit_vessel = reinterpret_cast<ExitFn>(exportNamed("ovcExit"));
    ASSERT_NE(exit_vessel, nullptr);
    exit_vessel(nullptr);
}

} // namespace

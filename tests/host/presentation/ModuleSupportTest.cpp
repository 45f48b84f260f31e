// Module start-up support: build dates as version numbers, InitLib, graphics clients.
#include "standin/ModuleSupport.h"
#include "SimFolder.h"
#include "standin/Controls.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <string>

namespace
{

using presentation_test::PresentationTest;

TEST(Date2Int, BuildDatesBecomeYYMMDD)
{
    // The number is (year mod 100) * 10000 + month * 100 + day. Aug 28 2016 gives 160000 + 800 +
    // 28 = 160828, and Jan 1 2000 gives 0 + 100 + 1 = 101, with no leading zeros. The day may be
    // padded with a blank or a zero, and the month's case does not matter. Anything malformed
    // gives 0.
    const struct {
        const char *date;
        int version;
    } cases[] = {
        {"Aug 28 2016", 160828},
        {"Mar 19 2022", 220319},
        {"Aug  8 2016", 160808},
        {"Dec 31 1999", 991231},
        {"Jan 1 2000", 101},
        {"feb 02 2021", 210202},
        {"", 0},
        {"Foo 28 2016", 0},
        {"Aug 32 2016", 0},
        {"Aug 0 2016", 0},
        {"Aug 28 16", 0},
        {"Aug 28 2016x", 0},
        {"Aug28 2016", 0},
        {"Au", 0},
        {"Aug 123 2016", 0},
    };
    for (const auto &c : cases) {
        // Date2Int is given a pointer to writable characters, hence the copy. For the empty case
        // &text[0] is the terminator.
        std::string text = c.date;
        EXPECT_EQ(Date2Int(&text[0]), c.version) << '"' << c.date << '"';
    }
    EXPECT_EQ(Date2Int(nullptr), 0);
}

class ModuleStart : public PresentationTest
{
};

TEST_F(ModuleStart, InitLibLogsTheDatesAndRunsInitModule)
{
    // Creating the vessel brings in its module, and with it the start-up that the log lines below
    // come from.
    OBJHANDLE h = createVessel("Fixture", "fixture");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(recordFor(h).init_module_ran);
    const std::string log = folder.read("Orbiter.log");
    EXPECT_NE(log.find("Module presfixture"), std::string::npos) << log;
    // Both forms of the build date must agree: Mar 9 2021 is 210309.
    EXPECT_NE(log.find("build Mar  9 2021 (210309), API 160828"), std::string::npos) << log;
}

// The platform's own lookup of an already loaded library, as a module makes it.
#ifdef _WIN32
bool isLoaded(const char *name)
{
    // GetModuleHandleA adds no reference, so there is nothing to release.
    return GetModuleHandleA(name) != nullptr;
}

bool exportsClientId(const char *name)
{
    HMODULE h = GetModuleHandleA(name);
    return h && GetProcAddress(h, "gcClientID");
}
#else
bool isLoaded(const char *name)
{
    // RTLD_NOLOAD gives null for a library that is not loaded, but adds a reference to one that
    // is. Without the dlclose below, the check itself would keep the client loaded after
    // unloadGraphicsClients.
    void *h = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

bool exportsClientId(const char *name)
{
    void *h = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
    if (!h)
        return false;
    // Looked up before dlclose, while the handle is still held.
    const bool found = dlsym(h, "gcClientID") != nullptr;
    dlclose(h);
    return found;
}
#endif

TEST(GraphicsClients, LoadedClientIsFoundByNameAndUnloadedOneIsNot)
{
    // The noid client has the same file name as the d3d9 one but lacks the gcClientID export. It
    // can be told apart only if the earlier one has really been unloaded.
    const struct {
        const char *folder, *name;
        bool client_id;
    } cases[] = {
        {"d3d9", "D3D9Client.dll", true},
        {"d3d9debug", "D3D9ClientDebug.dll", true},
        {"d3d11", "D3D11Client.dll", true},
        {"noid", "D3D9Client.dll", false},
    };
    for (const auto &c : cases) {
        // Checked before loading, so that a client left over from an earlier case cannot pass for
        // this one.
        EXPECT_FALSE(isLoaded(c.name)) << c.name;
        std::string error;
        ASSERT_TRUE(standin::loadGraphicsClient(
            std::string(GFXCLIENT_DIR) + "/" + c.folder + "/" + c.name, &error))
            << error;
        EXPECT_TRUE(isLoaded(c.name)) << c.folder;
        EXPECT_EQ(exportsClientId(c.name), c.client_id) << c.folder;
        standin::unloadGraphicsClients();
        EXPECT_FALSE(isLoaded(c.name)) << c.folder;
    }
    std::string error;
    // A file that is not there must fail with a message that names it.
    EXPECT_FALSE(standin::loadGraphicsClient(std::string(GFXCLIENT_DIR) + "/none.dll", &error));
    EXPECT_NE(error.find("none.dll"), std::string::npos) << error;
}

} // namespace

// What the simulator's loader sees of the built libraries, read from their files.
#include "PeFile.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace
{

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool holds(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool holdsNoCase(const std::vector<std::string> &names, const std::string &name)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string &n) { return lower(n) == lower(name); });
}

pe::PeFile readOrFail(const char *path)
{
    pe::PeFile image;
    std::string error;
    EXPECT_TRUE(pe::readPeFile(path, image, error)) << error;
    return image;
}

// The libraries a pilot's simulator would load: each must run on a bare Windows.
struct Library {
    const char *name;
    const char *path;
};

void PrintTo(const Library &lib, std::ostream *os)
{
    *os << lib.name;
}

const Library SHIPPED_LIBRARIES[] = {
    {"module", VARDON_MODULE_FILE},
    {"host", VARDON_HOST_FILE},
};

// Runtime libraries of MinGW that a simulator installation does not have.
const char *const MINGW_RUNTIME_PREFIXES[] = {"libstdc++", "libgcc", "libwinpthread"};

class ShippedLibrary : public ::testing::TestWithParam<Library>
{
};

TEST_P(ShippedLibrary, IsA32BitWindowsLibrary)
{
    pe::PeFile image = readOrFail(GetParam().path);
    EXPECT_EQ(image.machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(image.optional_magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
    EXPECT_NE(image.characteristics & IMAGE_FILE_DLL, 0);
}

TEST_P(ShippedLibrary, ImportsNoMinGWRuntime)
{
    pe::PeFile image = readOrFail(GetParam().path);
    // Every library of ours calls the system: an empty list would mean an unread table.
    ASSERT_TRUE(holdsNoCase(image.imports, "kernel32.dll"));
    for (const std::string &lib : image.imports)
        for (const char *prefix : MINGW_RUNTIME_PREFIXES)
            EXPECT_NE(lower(lib).rfind(prefix, 0), 0u) << lib;
}

INSTANTIATE_TEST_SUITE_P(Windows, ShippedLibrary, ::testing::ValuesIn(SHIPPED_LIBRARIES),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ModuleImage, ExportsTheEntryPointsUndecorated)
{
    pe::PeFile image = readOrFail(VARDON_MODULE_FILE);
    for (const char *name : {"ovcInit", "ovcExit", "ModuleDate", "GetModuleVersion"}) {
        EXPECT_TRUE(holds(image.exports, name)) << name;
        // A decorated form ("_name", "name@8") would hide the plain one from GetProcAddress.
        for (const std::string &e : image.exports) {
            if (e != name) {
                EXPECT_EQ(e.find(name), std::string::npos) << e;
            }
        }
    }
}

TEST(ModuleImage, ImportsTheHostByName)
{
    pe::PeFile image = readOrFail(VARDON_MODULE_FILE);
    EXPECT_TRUE(holdsNoCase(image.imports, "orbiter.dll"));
}

} // namespace

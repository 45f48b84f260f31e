// The host loads the tower module named by the class config with the real Windows
// loader: one library per world, released with the world.
#include "TowerWorld.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace
{
using namespace vardon_test;

const char MODULE_FILE[] = "vardon.dll";

// Gives an empty string when the call fails (n is 0) and also when the path is cut, since
// GetModuleFileNameA then returns the full buffer size. A cut path is never compared as if it were
// whole.
std::string fileOf(HMODULE module)
{
    char path[MAX_PATH] = "";
    DWORD n = GetModuleFileNameA(module, path, sizeof path);
    return std::string(path, n < sizeof path ? n : 0);
}

class ModuleLoad : public TowerTest
{
};

TEST_F(ModuleLoad, OneLibraryFromTheSimulatorFolderServesEveryTowerUntilTheWorldGoes)
{
    // A library left over from an earlier test would satisfy the checks below without this world
    // having loaded it.
    ASSERT_EQ(GetModuleHandleA(MODULE_FILE), nullptr);
    OBJHANDLE first = createTower("First");
    HMODULE module = GetModuleHandleA(MODULE_FILE);
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(std::filesystem::equivalent(fileOf(module), std::filesystem::path(folder.root()) /
                                                                "Modules" / MODULE_FILE));

    OBJHANDLE second = createTower("Second", standin::VesselStart{true, 0.02, 0, 0, 0});
    // An equal handle means the second tower shares the library already loaded.
    EXPECT_EQ(GetModuleHandleA(MODULE_FILE), module);
    ASSERT_TRUE(oapiDeleteVessel(first));
    stepFor(0.1);
    EXPECT_FALSE(sim->isVessel(first));
    EXPECT_TRUE(sim->isVessel(second));
    EXPECT_EQ(GetModuleHandleA(MODULE_FILE), module);

    // The world goes while the second tower still exists, so releasing the library here does not
    // depend on deleting the towers one by one first.
    sim.reset();
    EXPECT_EQ(GetModuleHandleA(MODULE_FILE), nullptr);
}

} // namespace

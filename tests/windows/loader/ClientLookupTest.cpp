// The tower looks for a graphics client among the libraries already in the process only:
// a client the Windows loader could find on its search path is not loaded by the look-up.
#include "TowerWorld.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace
{
using namespace vardon_test;
namespace fs = std::filesystem;

const char CLIENT_FILE[] = "D3D9Client.dll";
const char NO_CLIENT_NOTICE[] = "gcAPI: [Graphics Client Not Found]";

class ClientLookup : public TowerTest
{
protected:
    ~ClientLookup() override { SetDllDirectoryA(nullptr); }
};

TEST_F(ClientLookup, ClientOnTheSearchPathButNotLoadedIsNotFound)
{
    const fs::path dir = fs::path(folder.root()) / "clients";
    fs::create_directories(dir);
    fs::copy_file(VARDON_FULL_CLIENT_FILE, dir / CLIENT_FILE);
    ASSERT_TRUE(SetDllDirectoryA(dir.string().c_str()));
    // The loader does find the client by its bare name from here...
    HMODULE probe = LoadLibraryA(CLIENT_FILE);
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(FreeLibrary(probe));
    ASSERT_EQ(GetModuleHandleA(CLIENT_FILE), nullptr);

    // ...but the tower's look-up leaves it where it is and goes on without a client.
    createTower();
    EXPECT_EQ(GetModuleHandleA(CLIENT_FILE), nullptr);
    sim.reset();
    EXPECT_NE(folder.read("Orbiter.log").find(NO_CLIENT_NOTICE), std::string::npos);
}

} // namespace

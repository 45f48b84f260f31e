#include "TowerWorld.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <unistd.h>
#else
#include <process.h>
#endif

namespace fs = std::filesystem;

namespace vardon_test
{
namespace
{
const char module_file[] = "vardon" VARDON_MODULE_SUFFIX;

int ProcessId()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

std::string NewFolderName()
{
    static std::atomic<int> counter{0};
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "vardon-";
    if (info)
        name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    for (char &c : name)
        if (c == '/' || c == '\\')
            c = '_';
    return name + std::to_string(ProcessId()) + "-" + std::to_string(counter++);
}

void PlaceModule(const fs::path &modules)
{
    const fs::path built = fs::path(VARDON_BUILT_SIM_ROOT) / "Modules" / module_file;
#ifdef _WIN32
    fs::copy_file(built, modules / module_file);
#else
    fs::create_symlink(built, modules / module_file);
#endif
}
} // namespace

SimFolder::SimFolder() : root_((fs::temp_directory_path() / NewFolderName()).string())
{
    const fs::path root(root_);
    fs::remove_all(root);
    for (const char *sub : {"Modules", "Config/Vessels", "Meshes/quellin", "Scenarios"})
        fs::create_directories(root / sub);
    PlaceModule(root / "Modules");
    fs::copy_file(fs::path(VARDON_ADDON_DIR) / "Config" / "Vessels" / "vardon.cfg",
                  root / "Config" / "Vessels" / "vardon.cfg");
    WriteFile("Meshes/quellin/vardon.msh", FixtureMeshText());
}

SimFolder::~SimFolder()
{
    if (!std::getenv("VARDON_KEEP_TEST_FOLDERS")) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
}

void SimFolder::WriteClass(const std::string &name, const ClassSpec &spec) const
{
    WriteClassText(name, ClassText(spec));
}

void SimFolder::WriteClassText(const std::string &name, const std::string &text) const
{
    WriteFile("Config/Vessels/" + name + ".cfg", text);
}

std::string SimFolder::WriteFile(const std::string &relative, const std::string &text) const
{
    const fs::path path = fs::path(root_) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return path.string();
}

std::string SimFolder::ReadFile(const std::string &relative) const
{
    // Text mode: the host writes its files with the platform's line ends (CRLF on Windows).
    std::ifstream in(fs::path(root_) / relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

vardon *TowerOf(const standin::Sim &sim, OBJHANDLE h)
{
    if (sim.vesselClass(h) != "vardon")
        return nullptr;
    return static_cast<vardon *>(sim.vesselInterface(h));
}

TowerTest::TowerTest() : sim(new standin::Sim(folder.root())) {}

TowerTest::~TowerTest()
{
    // The world, and with it the module, goes before its folder.
    sim.reset();
}

OBJHANDLE TowerTest::CreateTower(const std::string &name, const standin::VesselStart &start)
{
    std::string error;
    OBJHANDLE h = sim->createVessel(name, "vardon", start, &error);
    EXPECT_NE(h, nullptr) << error;
    EXPECT_NE(TowerOf(*sim, h), nullptr) << "not a tower: " << name;
    return h;
}

OBJHANDLE TowerTest::CreateVessel(const std::string &name, const std::string &cls,
                                  const ClassSpec &spec, const standin::VesselStart &start)
{
    folder.WriteClass(cls, spec);
    std::string error;
    OBJHANDLE h = sim->createVessel(name, cls, start, &error);
    EXPECT_NE(h, nullptr) << error;
    return h;
}

void TowerTest::LoadScenario(const std::vector<ShipBlock> &ships, double mjd,
                             const std::string &file)
{
    const std::string path = folder.WriteFile("Scenarios/" + file, ScenarioText(ships, mjd));
    std::string error;
    ASSERT_TRUE(sim->loadScenario(path, &error)) << error;
}

OBJHANDLE TowerTest::LoadTower(const std::vector<std::string> &own_lines)
{
    LoadScenario({LandedShip("Tower", "vardon", own_lines)});
    OBJHANDLE h = sim->vesselByName("Tower");
    EXPECT_NE(TowerOf(*sim, h), nullptr);
    return h;
}

vardon &TowerTest::Tower(OBJHANDLE h) const
{
    vardon *t = TowerOf(*sim, h);
    if (!t)
        throw std::runtime_error("not a tower");
    return *t;
}

void TowerTest::NewWorld()
{
    // One world at a time: the old one goes first.
    sim.reset();
    sim.reset(new standin::Sim(folder.root()));
}

void TowerTest::Step(double dt, int count)
{
    for (int i = 0; i < count; ++i)
        sim->step(dt);
}

} // namespace vardon_test

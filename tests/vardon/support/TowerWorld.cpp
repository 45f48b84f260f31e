/*
 * Lays out a temporary simulator folder and runs one world at a time in it. The folder must be
 * filled before a Sim is built on its root, and a vessel's class file must be written before the
 * vessel is created. Failed expectations are recorded here without ending the test, so callers can
 * still receive a null handle.
 */
#include "TowerWorld.h"

#include "standin/Visuals.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vardon_test
{
namespace
{
const char module_file[] = "vardon" VARDON_MODULE_SUFFIX;

// The target directory must already exist. The filesystem calls throw on failure, which stops the
// fixture's construction.
void placeModule(const fs::path &modules)
{
    const fs::path built = fs::path(VARDON_BUILT_SIM_ROOT) / "Modules" / module_file;
#ifdef _WIN32
    fs::copy_file(built, modules / module_file);
#else
    fs::create_symlink(built, modules / module_file);
#endif
}
} // namespace

SimFolder::SimFolder() : TestFolder("vardon-")
{
    const fs::path root(this->root());
    for (const char *sub : {"Modules", "Config/Vessels", "Meshes/quellin", "Scenarios"})
        fs::create_directories(root / sub);
    placeModule(root / "Modules");
    fs::copy_file(fs::path(VARDON_ADDON_DIR) / "Config" / "Vessels" / "vardon.cfg",
                  root / "Config" / "Vessels" / "vardon.cfg");
    write("Meshes/quellin/vardon.msh", fixtureMeshText());
}

void SimFolder::writeClass(const std::string &name, const ClassSpec &spec) const
{
    writeClassText(name, classText(spec));
}

void SimFolder::writeClassText(const std::string &name, const std::string &text) const
{
    write("Config/Vessels/" + name + ".cfg", text);
}

// The class name is compared before the cast because static_cast checks nothing at run time; the
// match is exact, including case.
vardon *towerOf(const standin::Sim &sim, OBJHANDLE h)
{
    if (sim.vesselClass(h) != "vardon")
        return nullptr;
    return static_cast<vardon *>(sim.vesselInterface(h));
}

// Relies on folder being declared before sim: members are built in that order, so the root is
// ready here.
TowerTest::TowerTest() : sim(new standin::Sim(folder.root())) {}

TowerTest::~TowerTest()
{
    // The world, and with it the module, goes before its folder.
    sim.reset();
}

OBJHANDLE TowerTest::createTower(const std::string &name, const standin::VesselStart &start)
{
    std::string error;
    // EXPECT is used since ASSERT returns without a value and so works only in void functions.
    OBJHANDLE h = sim->createVessel(name, "vardon", start, &error);
    EXPECT_NE(h, nullptr) << error;
    EXPECT_NE(towerOf(*sim, h), nullptr) << "not a tower: " << name;
    return h;
}

OBJHANDLE TowerTest::createVessel(const std::string &name, const std::string &cls,
                                  const ClassSpec &spec, const standin::VesselStart &start)
{
    folder.writeClass(cls, spec);
    std::string error;
    OBJHANDLE h = sim->createVessel(name, cls, start, &error);
    EXPECT_NE(h, nullptr) << error;
    return h;
}

void TowerTest::loadScenario(const std::vector<ShipBlock> &ships, double mjd,
                             const std::string &file)
{
    const std::string path = folder.write("Scenarios/" + file, scenarioText(ships, mjd));
    std::string error;
    // ASSERT leaves only this function; the caller carries on after a failed load.
    ASSERT_TRUE(sim->loadScenario(path, &error)) << error;
}

OBJHANDLE TowerTest::loadTower(const std::vector<std::string> &own_lines)
{
    loadScenario({landedShip("Tower", "vardon", own_lines)});
    OBJHANDLE h = sim->vesselByName("Tower");
    EXPECT_NE(towerOf(*sim, h), nullptr);
    return h;
}

vardon &TowerTest::towerFor(OBJHANDLE h) const
{
    vardon *t = towerOf(*sim, h);
    // A reference cannot be null, so a wrong handle throws, and the test framework reports that as
    // a failure.
    if (!t)
        throw std::runtime_error("not a tower");
    return *t;
}

void TowerTest::newWorld()
{
    // One world at a time: the old one goes first.
    sim.reset();
    // Passing the new world to reset without emptying sim first would construct it while the old
    // one still lived. Handles from the old world must be looked up again.
    sim.reset(new standin::Sim(folder.root()));
}

void TowerTest::stepFor(double dt, int count)
{
    for (int i = 0; i < count; ++i)
        sim->step(dt);
}

double TowerTest::shownState(OBJHANDLE h, UINT anim) const
{
    double state = -1;
    EXPECT_TRUE(standin::animationState(*sim, h, anim, state)) << "animation " << anim;
    return state;
}

} // namespace vardon_test

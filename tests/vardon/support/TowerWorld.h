// A simulator folder of its own for each test, with the tower module and its class, and a
// world to fly in it.
#ifndef VARDON_TESTS_SUPPORT_TOWERWORLD_H
#define VARDON_TESTS_SUPPORT_TOWERWORLD_H

#include "ClassFiles.h"
#include "FixtureMesh.h"
#include "Scenario.h"
#include "TestFolder.h"
#include "module/vardon.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vardon_test
{

// A temporary simulator folder: Modules/ with the built tower module, Config/Vessels/ with
// vardon.cfg, Meshes/quellin/vardon.msh (the fixture mesh) and an empty Scenarios/. Removed
// with the object.
class SimFolder : public test_support::TestFolder
{
public:
    SimFolder();

    // Writes Config/Vessels/<name>.cfg.
    void writeClass(const std::string &name, const ClassSpec &spec) const;
    void writeClassText(const std::string &name, const std::string &text) const;
};

// The tower object behind a vessel handle, for reading its state record; null when the
// vessel is not a tower.
vardon *towerOf(const standin::Sim &sim, OBJHANDLE h);

// A folder and a world in it. Tests drive the tower through the world: steps, keys, boxes,
// scenarios.
class TowerTest : public ::testing::Test
{
protected:
    TowerTest();
    ~TowerTest() override;

    // A landed tower; fails the test when the class cannot be made.
    OBJHANDLE createTower(const std::string &name = "Tower",
                          const standin::VesselStart &start = standin::VesselStart());
    // A vessel of a cfg-only class written for it under the class name.
    OBJHANDLE createVessel(const std::string &name, const std::string &cls, const ClassSpec &spec,
                           const standin::VesselStart &start);
    // Loads a scenario of these ships (written to Scenarios/<file>); fails the test when it
    // cannot be loaded.
    void loadScenario(const std::vector<ShipBlock> &ships, double mjd = noon_mjd,
                      const std::string &file = "test.scn");
    // A scenario of one tower named "Tower" with these lines of its own; returns the tower.
    OBJHANDLE loadTower(const std::vector<std::string> &own_lines = {});
    vardon &towerFor(OBJHANDLE h) const;
    // Replaces the world by a fresh one in the same folder (for tables of cases).
    void newWorld();
    // Steps of dt seconds.
    void stepFor(double dt, int count = 1);
    // The state the host shows for one of a vessel's animations; fails the test when it has
    // no such animation.
    double shownState(OBJHANDLE h, UINT anim) const;

    SimFolder folder;
    std::unique_ptr<standin::Sim> sim;
};

} // namespace vardon_test

#endif

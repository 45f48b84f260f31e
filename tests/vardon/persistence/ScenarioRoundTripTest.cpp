// A whole scenario through the host and back: a tower holding a launcher on its mount and a
// vessel caught on its arms is saved, read into a new world and saved again.
#include "SavedBlock.h"
#include "TowerWorld.h"

#include <cmath>
#include <string>
#include <vector>

using namespace standin;

namespace vardon_test
{
namespace
{
// Child points of the tower, in their order: the mount, then the catch point.
constexpr int mount_point = 0;
constexpr int catch_point = 1;

class ScenarioRoundTripTest : public TowerTest
{
protected:
    std::string saveTo(const std::string &file)
    {
        std::string error;
        EXPECT_TRUE(sim->saveScenario(folder.root() + "/Scenarios/" + file, &error)) << error;
        return folder.read("Scenarios/" + file);
    }

    void reload(const std::string &file)
    {
        sim.reset(new Sim(folder.root()));
        std::string error;
        ASSERT_TRUE(sim->loadScenario(folder.root() + "/Scenarios/" + file, &error)) << error;
    }

    // Which of the tower's child points holds the vessel (-1: none), and where the vessel
    // stands in the tower's frame.
    int heldOn(const std::string &child, VECTOR3 &local)
    {
        OBJHANDLE tower = sim->vesselByName("Tower");
        OBJHANDLE vessel = sim->vesselByName(child);
        VesselInfo info;
        EXPECT_TRUE(vesselInfo(*sim, tower, info));
        VesselInfo child_info;
        EXPECT_TRUE(vesselInfo(*sim, vessel, child_info));
        sim->vesselInterface(tower)->Global2Local(child_info.global_pos, local);
        int index = 0;
        for (const AttachmentInfo &a : info.attachments) {
            if (a.toparent)
                continue;
            if (a.attached == vessel)
                return index;
            ++index;
        }
        return -1;
    }
};

TEST_F(ScenarioRoundTripTest, TowerVesselsAndAttachmentsSurviveSaveAndLoad)
{
    folder.writeClass("rocket", launcherClass(20000, 100000));
    folder.writeClass("returner", returnerClass(5000));
    ShipBlock rocket = landedShip("Rocket", "rocket");
    rocket.lines.push_back("ATTACHED 0:0,Tower");
    ShipBlock returner = landedShip("Booster", "returner");
    returner.lines.push_back("ATTACHED 0:1,Tower");
    loadScenario({landedShip("Tower", "vardon",
                             {"ARMSTS 6 0 4 2", "ARMPRC 0.620 0.000 0.350 0.000 1.000 0.000",
                              "PRMS 14.250 0.000 1", "CLAW 2 1.000 0.000 0.000", "STTS 0 1 1 1 0.0",
                              "TRGT Booster"}),
                  rocket, returner},
                 noon_mjd, "start.scn");
    stepFor(0.1, 5);

    VECTOR3 rocket_at, booster_at;
    ASSERT_EQ(heldOn("Rocket", rocket_at), mount_point);
    ASSERT_EQ(heldOn("Booster", booster_at), catch_point);
    const std::map<std::string, double> fields = savedFields(towerFor(sim->vesselByName("Tower")));
    EXPECT_EQ(fields.at("launch_status"), 1);
    EXPECT_EQ(fields.at("catch_held"), 1);

    const std::string first = saveTo("first.scn");
    reload("first.scn");
    const vardon &tower = towerFor(sim->vesselByName("Tower"));
    EXPECT_STREQ(tower.catch_target, "Booster");
    const std::map<std::string, double> loaded = savedFields(tower);
    for (const auto &[name, value] : fields)
        EXPECT_NEAR(loaded.at(name), value, 0.0005) << name;
    // The attachments are the host's: they come back on the same points.
    stepFor(0.1);
    VECTOR3 rocket_now, booster_now;
    EXPECT_EQ(heldOn("Rocket", rocket_now), mount_point);
    EXPECT_EQ(heldOn("Booster", booster_now), catch_point);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rocket_now.data[i], rocket_at.data[i], 1e-3) << "axis " << i;
        EXPECT_NEAR(booster_now.data[i], booster_at.data[i], 1e-2) << "axis " << i;
    }
    EXPECT_EQ(towerOwnLines(shipLines(saveTo("second.scn"), "Tower")),
              towerOwnLines(shipLines(first, "Tower")));
}

} // namespace
} // namespace vardon_test

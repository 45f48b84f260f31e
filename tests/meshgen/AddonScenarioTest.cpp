// The scenarios the add-on ships, loaded as a pilot would load them: the tower classes and
// the launcher and returner classes of the add-on tree, the generated mesh, the real module.
#include "MeshProbe.h"
#include "TowerMesh.h"
#include "TowerWorld.h"
#include "VesselFrame.h"
#include "standin/Controls.h"
#include "standin/Visuals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{

// Deepest overlap in metres that still passes as clear. The comparisons are strict, so exactly
// 0.05 fails.
constexpr double kClearance_m = 0.05;

// Reads in binary so that line endings arrive unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string addonFile(const std::string &relative)
{
    std::ifstream in(std::string(VARDON_ADDON_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AddonScenario : public vardon_test::TowerTest
{
protected:
    // The base class has already made the folder here. Meshes and class files have to be in place
    // before load() creates vessels that use them.
    AddonScenario()
    {
        for (const char *mesh : {"vardon", "vardon_launcher", "vardon_returner"})
            folder.write(std::string("Meshes/quellin/") + mesh + ".msh",
                         meshprobe::generatedMeshText(mesh));
        for (const char *cls : {"VardonLauncher", "VardonReturner"})
            folder.writeClassText(cls, addonFile(std::string("Config/Vessels/") + cls + ".cfg"));
    }

    // A failed ASSERT leaves only this function, so the calling test runs on and is stopped by its
    // own check of the vessel handles.
    void load(const std::string &file)
    {
        std::string error;
        ASSERT_TRUE(
            sim->loadScenario(std::string(VARDON_ADDON_DIR) + "/Scenarios/Vardon/" + file, &error))
            << error;
    }

    OBJHANDLE findVessel(const char *name)
    {
        OBJHANDLE h = sim->vesselByName(name);
        EXPECT_NE(h, nullptr) << name;
        return h;
    }

    // The vessel's position in the tower's frame.
    VECTOR3 inTower(OBJHANDLE tower, OBJHANDLE other)
    {
        // Goes by way of global coordinates, so the result takes in the tower's own position and
        // heading.
        VECTOR3 g, local;
        sim->vesselInterface(other)->GetGlobalPos(g);
        sim->vesselInterface(tower)->Global2Local(g, local);
        return local;
    }

    // No part of the other vessel inside the tower's parts, nor the other way round.
    void expectClear(OBJHANDLE tower, OBJHANDLE other)
    {
        // Both meshes are taken in the tower's frame as they stand at this moment. Points are
        // tested in both directions because a thin part can pierce a large face while none of the
        // larger part's sample points lies inside the thin one.
        standin::Mesh mine, theirs;
        ASSERT_TRUE(standin::animatedMesh(*sim, tower, 0, mine));
        ASSERT_TRUE(towerrender::meshInFrameOf(*sim, other, tower, theirs));
        std::vector<meshprobe::Solid> tower_solids, vessel_solids;
        std::vector<meshprobe::Vec3> tower_points, vessel_points;
        meshprobe::Box reach;
        for (const standin::MeshGroup &g : theirs.groups) {
            for (meshprobe::Solid &s : meshprobe::solidsOf(g))
                vessel_solids.push_back(std::move(s));
            for (meshprobe::Vec3 p : meshprobe::surfacePoints(g)) {
                vessel_points.push_back(p);
                reach.add(p);
            }
        }
        for (const standin::MeshGroup &g : mine.groups) {
            // The box holds every sample point of the vessel, vertices included. A tower group or
            // point outside it can neither contain a vessel point nor lie in a vessel solid, so
            // skipping it loses nothing and saves most of the costly depth tests.
            if (!meshprobe::boundsOf(g).overlaps(reach))
                continue;
            for (meshprobe::Solid &s : meshprobe::solidsOf(g))
                tower_solids.push_back(std::move(s));
            for (meshprobe::Vec3 p : meshprobe::surfacePoints(g))
                if (reach.contains(p))
                    tower_points.push_back(p);
        }
        EXPECT_LT(meshprobe::deepest(vessel_points, tower_solids).depth, kClearance_m);
        EXPECT_LT(meshprobe::deepest(tower_points, vessel_solids).depth, kClearance_m);
    }

    bool lightsOn(OBJHANDLE tower)
    {
        // False also when the number of lights is not two, so a false result does not by itself
        // mean two dark lights.
        std::vector<standin::SpotLightInfo> lights = standin::spotLights(*sim, tower);
        return lights.size() == 2 && lights[0].active && lights[1].active;
    }
};

TEST_F(AddonScenario, LaunchOnlyHoldsTheLauncherOnTheMountByDay)
{
    load("Launch only.scn");
    OBJHANDLE tower = findVessel("Vardon"), booster = findVessel("Booster");
    ASSERT_TRUE(tower && booster);
    stepFor(0.1);
    EXPECT_EQ(towerFor(tower).launch_status, 1);
    VECTOR3 p = inTower(tower, booster);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 21.7 + 50, 1e-3); // stands on the table, its centre 50 m up
    EXPECT_NEAR(p.z, 0, 1e-3);
    EXPECT_FALSE(lightsOn(tower));
    expectClear(tower, booster);
    // The QDA draws back and swings away clear of it, the QDA mate withdraws, and back.
    sim->setFocus(tower);
    // The first tap is followed for 11 steps of 0.5 s and the second for 21, with a clearance
    // check after each step. HasFailure ends the stepping at the first collision instead of
    // reporting it again at every step.
    for (double seconds : {5.5, 10.5}) {
        ASSERT_EQ(standin::tapKey(*sim, OAPI_KEY_G), 1);
        for (double t = 0; t < seconds && !HasFailure(); t += 0.5) {
            stepFor(0.5);
            expectClear(tower, booster);
        }
    }
    EXPECT_EQ(towerFor(tower).qda_status, 0);
    // Throttled up, it is let go and climbs away.
    sim->setThrottle(booster, 1);
    stepFor(0.1, 20);
    EXPECT_EQ(towerFor(tower).launch_status, 2);
    // Higher than the 71.7 m at which it stood on the mount.
    EXPECT_GT(inTower(tower, booster).y, 21.7 + 50);
}

TEST_F(AddonScenario, TwoTowersStandApartAndLightUpAtNight)
{
    load("Two towers.scn");
    OBJHANDLE a = findVessel("Vardon"), b = findVessel("Vardon-B"), booster = findVessel("Booster");
    ASSERT_TRUE(a && b && booster);
    stepFor(0.1);
    EXPECT_TRUE(lightsOn(a));
    EXPECT_TRUE(lightsOn(b));
    EXPECT_EQ(towerFor(a).launch_status, 1);
    EXPECT_EQ(towerFor(b).launch_status, 0);
    VECTOR3 p = inTower(a, b);
    // Horizontal distance only: a difference in height is left out, and 1097 m to 1127 m passes.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 1112, 15);
}

TEST_F(AddonScenario, CatchOnlyNamesTheReturnerFallingOverTheArms)
{
    load("Catch only.scn");
    OBJHANDLE tower = findVessel("Vardon"), returner = findVessel("Returner");
    ASSERT_TRUE(tower && returner);
    // Read before the test makes any step, so the target has to be named as soon as the scenario
    // is loaded.
    EXPECT_STREQ(towerFor(tower).catch_target, "Returner");
    stepFor(0.1);
    VECTOR3 p = inTower(tower, returner);
    EXPECT_GT(p.y, 1000);
    EXPECT_LT(std::sqrt(p.x * p.x + p.z * p.z), 100);
    sim->setFocus(tower);
    EXPECT_EQ(standin::tapKey(*sim, OAPI_KEY_B), 1);
    stepFor(0.1);
    EXPECT_EQ(towerFor(tower).catch_enabled, 1);
}

} // namespace

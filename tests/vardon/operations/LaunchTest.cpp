// Holding a launcher on the mount, letting it go, and the time after.
#include "OperationsWorld.h"
#include "standin/Visuals.h"

#include <cmath>
#include <cstdio>

namespace vardon_test
{
namespace
{
// The launch plume's streams, in the order the tower adds its streams.
constexpr size_t plume_stream = 5;

class LaunchTest : public OperationsTest
{
protected:
    // A launcher's engine: its class key, its thrust in launcher weights, whether it has a tank.
    struct Engine {
        const char *key;
        double weights;
        bool tank;
    };
    OBJHANDLE mountVessel(const std::string &name, const std::string &cls, const Engine &e)
    {
        const double weight = craft_mass_kg * tower().local_gravity;
        ClassSpec spec = launcherClass(craft_mass_kg, 0);
        if (!e.tank)
            spec.propellant_kg = 0;
        char line[64];
        std::snprintf(line, sizeof line, "%s = %.17g", e.key, e.weights * weight);
        spec.extra_lines.push_back(line);
        return OperationsTest::mountLauncher(name, spec, cls);
    }
    // A launcher on the mount whose engine at half throttle pushes exactly its weight.
    OBJHANDLE mountLauncher(const std::string &name = "Rocket")
    {
        return mountVessel(name, "Rocket", {"MaxMainThrust", 2, true});
    }
    double plumeSeen() const { return standin::streams(*sim, tower_h).at(plume_stream).level; }
};

struct ThrustCase : NamedCase {
    double throttle; // 0.5 is the launcher's weight
    bool released;
    double plume;
    int qda_status;
};

class ReleaseByThrust : public LaunchTest, public ::testing::WithParamInterface<ThrustCase>
{
};

TEST_P(ReleaseByThrust, ReleasesOnlyAboveWeight)
{
    const ThrustCase &c = GetParam();
    OBJHANDLE rocket = mountLauncher();
    sim->setThrottle(rocket, c.throttle);
    // The host reports a thrust from the step after the throttle is set.
    stepFor(0.1, 2);
    EXPECT_EQ(mountedVessel() == nullptr, c.released);
    EXPECT_EQ(tower().launch_status, c.released ? 2 : 1);
    EXPECT_EQ(tower().plume_level, c.plume);
    EXPECT_EQ(tower().qda_status, c.qda_status);
    // The vents ran with the launcher on the mount; the release stops them in its own step.
    EXPECT_EQ(tower().vent_level, c.released ? 0 : 1);
    stepFor(0.1);
    EXPECT_EQ(plumeSeen(), c.plume);
    if (c.released) {
        EXPECT_EQ(tower().vent_level, 0);
        standin::VesselInfo info;
        ASSERT_TRUE(standin::vesselInfo(*sim, rocket, info));
        EXPECT_EQ(info.parent, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Launch, ReleaseByThrust,
                         ::testing::Values(ThrustCase{"no_thrust", 0.0, false, 0, 0},
                                           ThrustCase{"equal_to_weight", 0.5, false, 1, 1},
                                           ThrustCase{"just_above_weight", std::nextafter(0.5, 1.0),
                                                      true, 1, 1},
                                           ThrustCase{"full_thrust", 1.0, true, 1, 1}),
                         CaseName());

TEST_F(LaunchTest, ThrustCommandsTheQdaOnlyWhenItIsEngaged)
{
    const struct {
        const char *what;
        bool engage_again; // G once more after it has swung out
        int status;
    } cases[] = {{"disengaged", false, 2}, {"engaging", true, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        newWorld();
        OperationsTest::SetUp();
        OBJHANDLE rocket = mountLauncher();
        standin::tapKey(*sim, OAPI_KEY_G);
        stepFor(1.0, 6);
        ASSERT_EQ(tower().qda_status, 2);
        if (c.engage_again)
            standin::tapKey(*sim, OAPI_KEY_G);
        // Thrust below weight: held, plume lit.
        sim->setThrottle(rocket, 0.3);
        stepFor(0.1, 2);
        ASSERT_EQ(tower().plume_level, 1);
        EXPECT_EQ(tower().qda_status, c.status);
    }
}

// A launcher at full throttle that gives no lift along its axis.
struct HeldCase : NamedCase {
    const char *key; // its engine's class key
    double weights;  // the engine's thrust in launcher weights
    bool tank;
    double plume; // what the tower shows
};

class HeldAtFullThrottle : public LaunchTest, public ::testing::WithParamInterface<HeldCase>
{
};

TEST_P(HeldAtFullThrottle, StaysOnTheMount)
{
    const HeldCase &c = GetParam();
    OBJHANDLE rocket = mountVessel("Held", "Held", {c.key, c.weights, c.tank});
    sim->setThrottle(rocket, 1);
    stepFor(0.1, 20);
    EXPECT_EQ(mountedVessel(), rocket);
    EXPECT_EQ(tower().launch_status, 1);
    EXPECT_EQ(tower().plume_level, c.plume);
    EXPECT_EQ(plumeSeen(), c.plume);
    EXPECT_EQ(tower().qda_status != 0, c.plume > 0);
    EXPECT_EQ(tower().qda_proc > 0, c.plume > 0);
}

// Its only engine a hover engine, pushing along its y axis, across the tower's: the plume
// lights and the QDA swings, but no release. An engine without a tank gives no thrust at all.
INSTANTIATE_TEST_SUITE_P(
    Launch, HeldAtFullThrottle,
    ::testing::Values(HeldCase{{"thrust_across_the_axis"}, "MaxHoverThrust", 4, true, 1},
                      HeldCase{{"no_propellant"}, "MaxMainThrust", 4, false, 0}),
    CaseName());

TEST_F(LaunchTest, ReleaseGivesNoPush)
{
    OBJHANDLE rocket = mountLauncher();
    // Thrust a hair above weight: whatever speed it has after the release came from the tower.
    sim->setThrottle(rocket, std::nextafter(0.5, 1.0));
    stepFor(0.1, 2);
    ASSERT_EQ(mountedVessel(), nullptr);
    VECTOR3 air;
    iface(rocket).GetAirspeedVector(FRAME_HORIZON, air);
    // Thrust matched to the plain Newtonian weight leaves the planet's centrifugal lift:
    // millimetres per second after one step.
    EXPECT_NEAR(std::sqrt(air.x * air.x + air.y * air.y + air.z * air.z), 0, 1e-2);
}

TEST_F(LaunchTest, WithoutParticleStreamsTheLaunchGoesAsBefore)
{
    // Streams off (the user's settings, or no graphics client): the tower gets no stream
    // handles and holds, vents and releases all the same.
    newWorld();
    sim->setMJD(noon_mjd);
    sim->setParticleStreams(false);
    tower_h = createTower("Tower", standin::VesselStart());
    sim->setFocus(tower_h);
    EXPECT_TRUE(standin::streams(*sim, tower_h).empty());
    OBJHANDLE rocket = mountLauncher();
    standin::tapKey(*sim, OAPI_KEY_V);
    sim->setThrottle(rocket, 1);
    stepFor(0.1, 3);
    EXPECT_EQ(mountedVessel(), nullptr);
    EXPECT_EQ(tower().launch_status, 2);
    EXPECT_EQ(tower().plume_level, 1);
    EXPECT_EQ(tower().vent_level, 0);
}

TEST_F(LaunchTest, ShutDownAfterIgnitionStaysHeldWithPlume)
{
    OBJHANDLE rocket = mountLauncher();
    sim->setThrottle(rocket, 0.3);
    stepFor(0.1, 3);
    EXPECT_EQ(tower().plume_level, 1);
    sim->setThrottle(rocket, 0);
    stepFor(0.1, 20);
    EXPECT_EQ(mountedVessel(), rocket);
    EXPECT_EQ(tower().launch_status, 1);
    EXPECT_EQ(plumeSeen(), 1);
}

TEST_F(LaunchTest, TimerEndsReleaseOnlyPastTenSecondsAndPutsLightsOut)
{
    sim->setMJD(noon_mjd + 0.5);
    OBJHANDLE rocket = mountLauncher();
    sim->setThrottle(rocket, 1);
    // Steps of half a second add up exactly: the release step brings the first half second.
    stepFor(0.5, 2);
    ASSERT_EQ(tower().launch_status, 2);
    EXPECT_EQ(tower().launch_timer, 0.5);
    stepFor(0.5, 19);
    EXPECT_EQ(tower().launch_timer, 10.0);
    EXPECT_EQ(tower().launch_status, 2);
    EXPECT_EQ(tower().plume_level, 1);
    EXPECT_TRUE(standin::spotLights(*sim, tower_h).at(0).active);
    stepFor(0.5);
    EXPECT_EQ(tower().launch_status, 0);
    EXPECT_EQ(tower().launch_timer, 0);
    EXPECT_EQ(tower().plume_level, 0);
    EXPECT_EQ(tower().lights_off, 1);
    for (const standin::SpotLightInfo &l : standin::spotLights(*sim, tower_h))
        EXPECT_FALSE(l.active);
    for (const standin::BeaconInfo &b : standin::beacons(*sim, tower_h))
        EXPECT_FALSE(b.active);
}

TEST_F(LaunchTest, LauncherGoneWhileHeldReturnsToIdle)
{
    OBJHANDLE rocket = mountLauncher();
    sim->setThrottle(rocket, 0.3);
    stepFor(0.1, 3);
    ASSERT_EQ(tower().plume_level, 1);
    oapiDeleteVessel(rocket);
    stepFor(0.1, 2);
    EXPECT_EQ(tower().launch_status, 0);
    EXPECT_EQ(tower().plume_level, 0);
    // A new launcher is held as usual.
    OBJHANDLE next = mountLauncher("Second");
    stepFor(0.1);
    EXPECT_EQ(mountedVessel(), next);
    EXPECT_EQ(tower().launch_status, 1);
}

using LaunchScenarioTest = TowerTest;

TEST_F(LaunchScenarioTest, HeldStatusWithEmptyMountReturnsToIdle)
{
    OBJHANDLE h = loadTower({"STTS 0 1 0 0 0.0"});
    ASSERT_EQ(towerFor(h).launch_status, 1);
    stepFor(0.1);
    EXPECT_EQ(towerFor(h).launch_status, 0);
    EXPECT_EQ(towerFor(h).plume_level, 0);
}

} // namespace
} // namespace vardon_test

// Rules of the simulator's core that a flight's story depends on: what a scenario's vessel
// starts with, the feet it stands on, what a post-step sees, how children move and leave.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{
standin::VesselInfo infoOf(const standin::Sim &sim, const std::string &name)
{
    standin::VesselInfo info;
    standin::vesselInfo(sim, sim.vesselByName(name), info);
    return info;
}

TEST(CoreRules, AScenariosTanksStayEmptyUntilAPropellantLevelFillsThem)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    const std::string block = "  STATUS Orbiting Earth\n  RPOS 0 0 7000000\n  RVEL 7500 0 0\n";
    const std::string path = folder.scenario(
        "Scenarios/tanks.scn", "Full:Rocket\n" + block + "  PRPLEVEL 0:1\nEND\n" +
                                   "Empty:Rocket\n" + block + "END\n" + "Last:Rocket\n" + block +
                                   "  PRPLEVEL 0:1\n  PRPLEVEL 0:0.25\nEND\n" + "Old:Rocket\n" +
                                   block + "  FUEL 0.5\nEND\n");
    std::string error;
    ASSERT_TRUE(sim.loadScenario(path, &error)) << error;
    EXPECT_EQ(infoOf(sim, "Full").propellant_mass, 500);
    EXPECT_EQ(infoOf(sim, "Empty").propellant_mass, 0);
    EXPECT_EQ(infoOf(sim, "Last").propellant_mass, 125) << "the last line counts";
    EXPECT_EQ(infoOf(sim, "Old").propellant_mass, 250);
    // An empty tank feeds no engine; a vessel made by a call starts full.
    const OBJHANDLE made = sim.createVessel("Made", "Rocket");
    EXPECT_EQ(infoOf(sim, "Made").propellant_mass, 500);
    sim.setThrottle(sim.vesselByName("Empty"), 1);
    sim.setThrottle(made, 1);
    sim.step(0.01);
    VECTOR3 thrust;
    EXPECT_FALSE(sim.vesselInterface(sim.vesselByName("Empty"))->GetThrustVector(thrust));
    EXPECT_TRUE(sim.vesselInterface(made)->GetThrustVector(thrust));
}

} // namespace

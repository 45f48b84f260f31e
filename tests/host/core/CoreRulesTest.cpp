// Rules of the simulator's core that a flight's story depends on: what a scenario's vessel
// starts with, the feet it stands on, what a post-step sees, how children move and leave.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace
{
// Sets up small worlds, runs them and compares the outcome with numbers worked out by hand. State
// is read as a snapshot by vessel name, so it has to be fetched again after each step; what a
// module saw in the middle of a step is gone by the time step() returns and is read back from the
// log lines it wrote. Class files are written before the vessels that use them are made, and each
// test has its own folder and simulators, so the tests may run in any order.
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
    // The four rockets share the same orbit lines and differ only in what they say of fuel. Their
    // tank holds 500 kg, so a level of 0.25 leaves 125; the vessel Last would show 500 if its
    // first line won and 625 if the two were added. The FUEL line is a fraction as well: 0.5 gives
    // 250.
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
    // Thrust is asked for only after a step at full throttle. The two vessels are of one class
    // with the same throttle, so the difference in the answer comes from the tank.
    sim.step(0.01);
    VECTOR3 thrust;
    EXPECT_FALSE(sim.vesselInterface(sim.vesselByName("Empty"))->GetThrustVector(thrust));
    EXPECT_TRUE(sim.vesselInterface(made)->GetThrustVector(thrust));
}

// What the probe's post-step saw last: its global position, its position from the planet
// and its airspeed.
struct Seen {
    VECTOR3 pos = {{0, 0, 0}}, rel = {{0, 0, 0}}, air = {{0, 0, 0}};
};
Seen lastSeen(const standin::Sim &sim, OBJHANDLE h)
{
    char prefix[64];
    // The blank after the handle ends the prefix, so that a handle whose text merely begins with
    // the same digits is not taken for this one.
    std::snprintf(prefix, sizeof prefix, "probe-seen %p ", h);
    Seen s;
    // The search runs through the whole log without stopping, so the last matching line wins. If
    // there is none, the zeros from the struct remain.
    for (const std::string &l : sim.logLines())
        if (l.rfind(prefix, 0) == 0)
            std::sscanf(l.c_str() + std::string(prefix).size(),
                        "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &s.pos.x, &s.pos.y, &s.pos.z,
                        &s.rel.x, &s.rel.y, &s.rel.z, &s.air.x, &s.air.y, &s.air.z);
    return s;
}

// A free vessel is used because it must move during the step. Its state is read before and after
// one step of 0.5 s, and what the module logged during that step is matched with the earlier
// positions and the later airspeed.
TEST(CoreRules, APostStepSeesTheStepsStartButTheAirspeedAtItsEnd)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    standin::VesselStart s;
    s.landed = false;
    s.rpos = _V(0, 6.5e6, 0);
    const OBJHANDLE h = sim.createVessel("P", "Probe", s);
    sim.run(1, 0.1);
    standin::VesselInfo before, after;
    standin::vesselInfo(sim, h, before);
    VECTOR3 rel_before, air_after;
    sim.vesselInterface(h)->GetRelativePos(sim.planet(), rel_before);
    sim.step(0.5);
    standin::vesselInfo(sim, h, after);
    sim.vesselInterface(h)->GetAirspeedVector(FRAME_GLOBAL, air_after);
    const Seen seen = lastSeen(sim, h);
    // Positions, the planet's among them, move at the frame's end.
    EXPECT_VEC_NEAR(seen.pos, before.global_pos, 1e-6);
    EXPECT_VEC_NEAR(seen.rel, rel_before, 1e-6);
    // This keeps the two checks above from being empty: had the vessel hardly moved, positions
    // from the step's start and from its end would look alike.
    EXPECT_GT(len(sub(after.global_pos, before.global_pos)), 1);
    EXPECT_VEC_NEAR(seen.air, air_after, 1e-9);
}

TEST(CoreRules, AClassWithoutFeetStandsOnTheDefaultOnesAndAClassFileMayListItsOwn)
{
    SimFolder folder;
    folder.write("Config/Vessels/Heavy.cfg", "Mass = 250000\n");
    folder.write("Config/Vessels/Stilts.cfg",
                 "Mass = 300000\nTouchdownPoints = 0 -5 4  -3 -5 -2  3 -5 -2\n");
    // This list has eight numbers instead of nine. The file does no harm to the scenario, which
    // has no vessel of this class; it counts only when one is created at the end.
    folder.write("Config/Vessels/Short.cfg",
                 "Mass = 10\nTouchdownPoints = 0 -5 4  -3 -5 -2  3 -5\n");
    standin::Sim sim(folder.root());
    const std::string path =
        folder.scenario("Scenarios/feet.scn", "H:Heavy\n  STATUS Landed Earth\n  POS 0 0\nEND\n"
                                              "S:Stilts\n  STATUS Landed Earth\n  POS 1 0\nEND\n");
    std::string error;
    ASSERT_TRUE(sim.loadScenario(path, &error)) << error;
    const standin::VesselInfo heavy = infoOf(sim, "H"), stilts = infoOf(sim, "S");
    // The default feet are 2 m down, one 10 m ahead and two 5 m behind, so each carries a third of
    // the weight. For 250 t that is about 818 kN, which presses a spring of 1e6 N/m in by 0.818 m
    // and leaves 1.182 m.
    EXPECT_NEAR(heavy.altitude_m, 1.182, 5e-4) << "as the core stands it";
    ASSERT_EQ(heavy.touchdown.size(), 3u);
    EXPECT_VEC_NEAR(heavy.touchdown[0].pos, _V(0, -2, 10), 0);
    EXPECT_VEC_NEAR(heavy.touchdown[1].pos, _V(-3, -2, -5), 0);
    EXPECT_VEC_NEAR(heavy.touchdown[2].pos, _V(3, -2, -5), 0);
    for (const TOUCHDOWNVTX &t : heavy.touchdown) {
        EXPECT_EQ(t.stiffness, 1e6);
        EXPECT_EQ(t.damping, 1e5);
    }
    // These feet reach 5 m down, 3 m more than the default ones. One foot 4 m ahead against two 2
    // m behind also shares the weight in thirds, so the default height for this mass plus 3 is
    // right.
    EXPECT_NEAR(stilts.altitude_m, 3 + onDefaultFeet(300000), 1e-6);
    EXPECT_VEC_NEAR(stilts.touchdown[2].pos, _V(3, -5, -2), 0);
    // A list of the wrong length stops the vessel's making, with the file and line.
    EXPECT_EQ(sim.createVessel("X", "Short", standin::VesselStart(), &error), nullptr);
    EXPECT_NE(error.find("Short.cfg:2: TouchdownPoints needs 9 number(s)"), std::string::npos)
        << error;
}

TEST(CoreRules, AFreeVesselComesDownOnItsFeetsSpringsAndIsLandedOnceItLiesStill)
{
    SimFolder folder;
    // The class lists no feet and so gets the default ones. Its only point lies just under the
    // origin and looks down, which puts the vessel upright on top of the pad.
    folder.write("Config/Vessels/Light.cfg", "Mass = 100000\nBEGIN_ATTACHMENT\n"
                                             "P 0 -0.1 0  0 -1 0  0 0 1  UNDER\nEND_ATTACHMENT\n");
    standin::Sim sim(folder.root());
    standin::VesselStart at;
    const OBJHANDLE pad = sim.createVessel("Pad", "Block", at);
    const OBJHANDLE h = sim.createVessel("L", "Light", at);
    ASSERT_TRUE(attachFirst(sim, pad, h));
    sim.step(0.01);
    // Let go with its feet 1.1 m above the ground.
    VESSEL *p = sim.vesselInterface(pad);
    ASSERT_TRUE(p->DetachChild(p->GetAttachmentHandle(false, 0)));
    const double stands = onDefaultFeet(100000);
    double lowest = 1e9, landed_at = -1;
    // At most 2000 steps of 0.01 s, or 20 s, are allowed. The loop ends with the first landed
    // state; if that never comes, landed_at stays -1 and the check for more than 5 fails.
    for (int i = 0; i < 2000 && landed_at < 0; ++i) {
        sim.step(0.01);
        const standin::VesselInfo info = infoOf(sim, "L");
        // The lowest height is gathered at every step, since the dip is over long before the
        // vessel counts as landed.
        lowest = std::min(lowest, info.altitude_m);
        if (info.landed)
            landed_at = sim.simt();
    }
    // The springs give: it sinks well past where it will stand, and is landed only after
    // lying still for 5 s.
    EXPECT_LT(lowest, stands - 0.2);
    EXPECT_GT(landed_at, 5);
    EXPECT_NEAR(infoOf(sim, "L").altitude_m, stands, 0.01);
}

TEST(CoreRules, TheSessionEndsWhenNoVesselLeftCanTakeTheFocus)
{
    SimFolder folder;
    folder.write("Config/Vessels/Buoy.cfg", "Mass = 10\nEnableFocus = FALSE\n");
    standin::Sim sim(folder.root());
    const OBJHANDLE block = sim.createVessel("Block", "Block");
    const OBJHANDLE buoy = sim.createVessel("Buoy", "Buoy");
    // The block, made first, must hold the focus here, or deleting it would not put the rule to
    // the test.
    ASSERT_EQ(sim.focus(), block);
    ASSERT_TRUE(oapiDeleteVessel(block));
    // The outcome is read after a step, so the test does not ask that the delete call itself ends
    // the session.
    sim.step(0.1);
    EXPECT_TRUE(sim.isVessel(buoy)) << "a vessel is left, but one that cannot take the focus";
    EXPECT_NE(sim.ended().find("the focus vessel Block was deleted"), std::string::npos)
        << sim.ended();
}

TEST(CoreRules, AScenarioLineOf255CharactersIsReadAndOneOf256Refused)
{
    SimFolder folder;
    const std::string key = "HEADING 45.";
    for (const std::size_t length : {255u, 256u}) {
        // Each length gets a new simulator, so the second load cannot lean on anything from the
        // first.
        standin::Sim sim(folder.root());
        // 45 degrees, written out with as many zeros as the length needs.
        const std::string heading = key + std::string(length - key.size(), '0');
        // The two blanks before the heading are not in the count: the whole line is 257 characters
        // long in the case that must be read, so the limit applies to the line without its indent.
        const std::string path = folder.scenario(
            "Scenarios/long.scn", "B:Block\n  STATUS Landed Earth\n  " + heading + "\nEND\n");
        std::string error;
        const bool read = sim.loadScenario(path, &error);
        SCOPED_TRACE(length);
        if (length == 255) {
            ASSERT_TRUE(read) << error;
            EXPECT_NEAR(infoOf(sim, "B").heading_deg, 45, 1e-9);
        } else {
            EXPECT_FALSE(read);
            EXPECT_NE(error.find("long.scn:13: line too long (at most 255 characters)"),
                      std::string::npos)
                << error;
        }
    }
}

TEST(CoreRules, AClassWithThrustAndATankButNoIspBurnsAtTheSimulatorsDefault)
{
    SimFolder folder;
    folder.write("Config/Vessels/NoIsp.cfg",
                 "Mass = 1000\nPropellantResource1 = 500\nMaxMainThrust = 30000\n");
    standin::Sim sim(folder.root());
    const OBJHANDLE h = sim.createVessel("N", "NoIsp");
    // A call to createVessel fills the tank, so the burn starts from the full 500 kg.
    sim.setThrottle(h, 1);
    sim.run(1, 0.1);
    // 30 kN for a second at an exhaust speed of 50 km/s.
    EXPECT_NEAR(infoOf(sim, "N").propellant_mass, 500 - 30000.0 / 5e4, 1e-9);
}

} // namespace

// A world written to a scenario file and read back is the same world.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{
// Four ships, each written another way: a landed one with a line of its class's own, an attached
// one with lower-case keys and a trailing remark, an orbiting one with attitude and spin, and one
// after a blank line with propellant and throttle levels. The order matters, because the
// round-trip test expects R1 at index 1 to hang on Tower.
const char *const kShips = "Tower:Probe\n"
                           "  STATUS Landed Earth\n"
                           "  POS -80.6040000 28.6080000\n"
                           "  HEADING 45.00\n"
                           "  PROBE_WORD hello\n"
                           "END\n"
                           "R1:Rocket\n"
                           "  status landed earth ; keys in any case\n"
                           "  ATTACHED 0:0,Tower\n"
                           "END\n"
                           "Sat:Block\n"
                           "  STATUS Orbiting Earth\n"
                           "  RPOS 6000000 3000000 -1000000\n"
                           "  RVEL 1000 -2000 6500\n"
                           "  AROT 10 20 30\n"
                           "  VROT 0.5 0 -0.25\n"
                           "END\n"
                           "R2:Rocket\n"
                           "\n"
                           "  STATUS Orbiting Earth\n"
                           "  RPOS 0 0 7000000\n"
                           "  RVEL -7500 0 0\n"
                           "  PRPLEVEL 0:0.5\n"
                           "  THLEVEL 0:0.25\n"
                           "END\n";

// Holds plain copies of what the comparison needs, so it can outlive the Sim it was taken from.
// The three vectors run in parallel: index i is the same vessel in each.
struct Snapshot {
    std::vector<standin::VesselInfo> vessels;
    std::vector<VECTOR3> from_planet;
    std::vector<std::string> parents;
    std::string focus;
    double mjd;
};

// Walks the vessels in the Sim's own order, which the round trip must keep for the index-by-index
// comparison to hold. Parents and the focus are stored as names because a handle means something
// only within its own Sim.
Snapshot snapshot(standin::Sim &sim)
{
    Snapshot s;
    for (OBJHANDLE h : sim.vessels()) {
        standin::VesselInfo info;
        standin::vesselInfo(sim, h, info);
        s.vessels.push_back(info);
        VECTOR3 p;
        // Measured from the planet, so the planet's own place in the world does not enter the
        // comparison.
        sim.vesselInterface(h)->GetRelativePos(sim.planet(), p);
        s.from_planet.push_back(p);
        s.parents.push_back(sim.vesselName(info.parent));
    }
    s.focus = sim.vesselName(sim.focus());
    s.mjd = sim.mjd();
    return s;
}

// The first Sim loads, runs and saves, and is destroyed at the end of its block before the second
// one loads the saved file. The snapshot is declared outside that block so it survives to be
// compared.
TEST(Scenario, AWorldSurvivesARoundTrip)
{
    SimFolder folder;
    const std::string first = folder.scenario("Scenarios/first.scn", kShips, "R2", 51600.25);
    const std::string saved = folder.path("Scenarios/saved.scn");
    Snapshot before;
    {
        standin::Sim sim(folder.root());
        ASSERT_TRUE(sim.loadScenario(first));
        // Running first moves the world away from the numbers in the input file, so the save has
        // to write the current state and not echo what was read.
        sim.run(30, 0.5);
        before = snapshot(sim);
        ASSERT_TRUE(sim.saveScenario(saved));
    }
    standin::Sim sim(folder.root());
    std::string error;
    ASSERT_TRUE(sim.loadScenario(saved, &error)) << error;
    const Snapshot after = snapshot(sim);

    EXPECT_EQ(after.focus, "R2");
    EXPECT_NEAR(after.mjd, before.mjd, 1e-9);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the size of
    // one.
    ASSERT_EQ(after.vessels.size(), before.vessels.size());
    for (std::size_t i = 0; i < before.vessels.size(); ++i) {
        const standin::VesselInfo &a = after.vessels[i], &b = before.vessels[i];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.cls, b.cls);
        EXPECT_EQ(a.landed, b.landed);
        EXPECT_NEAR(a.propellant_mass, b.propellant_mass, 1e-3);
        // On the Earth's surface 1e-7 of a degree is about 11 mm, so the rounding of a landed
        // position stays inside the 20 mm allowed here.
        EXPECT_VEC_NEAR(after.from_planet[i], before.from_planet[i],
                        0.02); // 7 decimals of a degree
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(a.rotation.data[k], b.rotation.data[k], 1e-6);
        EXPECT_EQ(after.parents[i], before.parents[i]);
    }
    EXPECT_EQ(after.parents[1], "Tower");
    EXPECT_NEAR(sim.throttle(sim.vesselByName("R2")), 0.25, 1e-9);
    // Written again, the file is the same: nothing is lost or drifts on the way.
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/again.scn")));
    // No step is run between loading and saving again, so the two texts can be compared byte for
    // byte.
    EXPECT_EQ(folder.read("Scenarios/again.scn"), folder.read("Scenarios/saved.scn"));
    // The search strings include the indent and the line end, so a longer or altered line would
    // not match.
    EXPECT_NE(folder.read("Scenarios/saved.scn").find("  PROBE_WORD hello\n"), std::string::npos);
    EXPECT_NE(folder.read("Scenarios/saved.scn").find("  ATTACHED 0:0,Tower\n"), std::string::npos);
}

// The word "long" makes the saved file carry a PROBE_LONG line that the input did not have. That
// line must be cut, and the file must still load.
TEST(Scenario, ALineTooLongToReadBackIsCutWhenWritten)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    ASSERT_TRUE(
        sim.loadScenario(folder.scenario("Scenarios/l.scn", "A:Probe\n  PROBE_WORD long\nEND\n")));
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/saved.scn")));
    const std::string text = folder.read("Scenarios/saved.scn");
    const std::size_t at = text.find("  PROBE_LONG x");
    ASSERT_NE(at, std::string::npos);
    // Counts from the first space of the indent up to, but not including, the line end. A missing
    // line end would give npos and fail as well.
    EXPECT_EQ(text.find('\n', at) - at, 255u);
    std::string error;
    EXPECT_TRUE(sim.loadScenario(folder.path("Scenarios/saved.scn"), &error)) << error;
}

// Fixes the number formats: seven decimals for longitude and latitude, two for the heading, three
// for the altitude. So 12.25 is written as 12.2500000 and 4 as 4.000.
TEST(Scenario, TheDefaultLinesOfALandedVessel)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    standin::VesselStart s;
    s.longitude_deg = 12.25;
    s.latitude_deg = -3.5;
    s.heading_deg = 270;
    s.altitude_m = 4;
    sim.createVessel("Stand", "Block", s);
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/one.scn")));
    const std::string text = folder.read("Scenarios/one.scn");
    // Each piece is searched for on its own, so their order is not checked. The focus block is
    // expected although no focus was set, because the first vessel made takes it.
    for (const char *line :
         {"Stand:Block\n", "  STATUS Landed Earth\n", "  POS 12.2500000 -3.5000000\n",
          "  HEADING 270.00\n", "  ALT 4.000\n", "BEGIN_FOCUS\n  Ship Stand\nEND_FOCUS\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}
} // namespace

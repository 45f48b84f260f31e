// A landed vessel's scenario lines as the simulator reads them: AROT gives its orientation in
// the planet's axes and only then does ALT give its height; without them it stands upright
// on its touchdown points. Lines the simulator would pass over are passed over here too.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
// Where the vessel's x, y and z point, as axes of an upright vessel of heading 0 there
// (0 east, 1 up, 2 north).
struct Axes {
    int x, y, z;
};
constexpr Axes kUpright = {0, 1, 2}, kPlanetAxes = {1, 2, 0};
// Where the test's class (100 kg, no feet of its own) stands on the default ones.
const double kFeet_m = onDefaultFeet(100);

struct LinesCase {
    const char *name;
    const char *lines; // after "STATUS Landed Earth" and "POS 0 0"
    double alt_m;
    Axes axes;
};
void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class LandedLines : public ::testing::TestWithParam<LinesCase>
{
protected:
    SimFolder folder;
    standin::Sim sim{folder.root()};
};

TEST_P(LandedLines, GiveThePlaceTheSimulatorGives)
{
    const LinesCase &c = GetParam();
    const std::string scn = folder.scenario(
        "Scenarios/landed.scn",
        std::string("S:Block\n  STATUS Landed Earth\n  POS 0 0\n") + c.lines + "END\n");
    std::string error;
    ASSERT_TRUE(sim.loadScenario(scn, &error)) << error;
    const OBJHANDLE h = sim.vesselByName("S");
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(sim, h, info));
    EXPECT_NEAR(info.altitude_m, c.alt_m, 1e-6);
    // An upright vessel of heading 0 made at the same place, on its default feet.
    const OBJHANDLE ref = sim.createVessel("Ref", "Block");
    const VECTOR3 axis[3] = {_V(1, 0, 0), _V(0, 1, 0), _V(0, 0, 1)};
    const int want[3] = {c.axes.x, c.axes.y, c.axes.z};
    for (int i = 0; i < 3; ++i) {
        VECTOR3 a, a0, b, b0;
        sim.vesselInterface(h)->Local2Global(axis[i], a);
        sim.vesselInterface(h)->Local2Global(_V(0, 0, 0), a0);
        sim.vesselInterface(ref)->Local2Global(axis[want[i]], b);
        sim.vesselInterface(ref)->Local2Global(_V(0, 0, 0), b0);
        SCOPED_TRACE(i);
        EXPECT_VEC_NEAR(_V(a.x - a0.x, a.y - a0.y, a.z - a0.z),
                        _V(b.x - b0.x, b.y - b0.y, b.z - b0.z), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LandedLines,
    ::testing::Values(
        LinesCase{"height_without_orientation_is_unused", "  HEADING 0\n  ALT 7\n", kFeet_m,
                  kUpright},
        LinesCase{"orientation_and_height", "  AROT 90 0 90\n  ALT 7\n", 7, kUpright},
        LinesCase{"orientation_without_height_is_on_the_ground", "  AROT 90 0 90\n", 0, kUpright},
        LinesCase{"orientation_in_the_planets_axes", "  AROT 0 0 0\n  ALT 3\n", 3, kPlanetAxes},
        LinesCase{"orientation_before_the_status_does_not_count",
                  "  AROT 0 0 0\n  STATUS Landed Earth\n  ALT 7\n", kFeet_m, kUpright},
        LinesCase{"a_first_angle_past_four_radians_does_not_count", "  AROT 250 0 0\n  ALT 7\n",
                  kFeet_m, kUpright}),
    [](const auto &i) { return std::string(i.param.name); });

TEST(LandedState, AnOrientationOrHeightOfWordsStopsTheLoadAtItsLine)
{
    // The simulator would tilt the vessel by 10 degrees and take its ALT (or sink it to its
    // origin); here the load names the line instead.
    for (const char *line : {"  AROT up and over\n", "  AROT 10 abc 0\n", "  ALT high\n"}) {
        SCOPED_TRACE(line);
        SimFolder folder;
        standin::Sim sim(folder.root());
        const std::string scn = folder.scenario(
            "Scenarios/bad.scn",
            std::string("S:Block\n  STATUS Landed Earth\n  POS 0 0\n") + line + "END\n");
        std::string error;
        EXPECT_FALSE(sim.loadScenario(scn, &error));
        EXPECT_NE(error.find("bad.scn:14: expected"), std::string::npos) << error;
    }
}

TEST(LandedState, SavedOrientationIsInThePlanetsAxes)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    standin::VesselStart s; // upright at longitude and latitude 0, heading 0
    ASSERT_NE(sim.createVessel("S", "Block", s), nullptr);
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/saved.scn")));
    const std::string text = folder.read("Scenarios/saved.scn");
    EXPECT_NE(text.find("  AROT 90.000000 0.000000 90.000000\n"), std::string::npos) << text;
}

TEST(LandedState, AHeightOnAFreeVesselIsLeftOutWithAWordInTheLog)
{
    // The simulator would take it as the vessel's turn rate about x.
    SimFolder folder;
    standin::Sim sim(folder.root());
    const std::string scn =
        folder.scenario("Scenarios/free.scn", "F:Block\n  STATUS Orbiting Earth\n  RPOS 7e6 0 0\n"
                                              "  RVEL 0 0 7500\n  ALT 5\nEND\n");
    ASSERT_TRUE(sim.loadScenario(scn));
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/again.scn")));
    EXPECT_EQ(folder.read("Scenarios/again.scn").find("VROT"), std::string::npos) << "not turning";
    const std::vector<std::string> &log = sim.logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string &l) {
        return l.find("free.scn:15: ALT is for a landed vessel") != std::string::npos;
    })) << "the log names the file and line";
}

} // namespace

// Where the stand-in must behave as the core for a flight to tell the same story: the default
// flight at time acceleration, a launcher whose scenario gives no propellant level, and a
// cfg-only vessel standing on the feet the core gives a class without any.
#include "Story.h"

#include "Orbitersdk.h"
#include "TestFolder.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace
{

using namespace realcore;

// A figure with its unit, or "-" when the flight did not tell it.
std::string figure(double v, int decimals, const char *unit)
{
    std::ostringstream out;
    if (v < 0) {
        return "-";
    }
    out << std::fixed << std::setprecision(decimals) << v << ' ' << unit;
    return out.str();
}

// The rows of both hosts side by side, kept as host-fidelity.md beside the flight's run.
void addRows(const BothRuns &both, const std::string &rows)
{
    writeFile(both.core.folder + "/../host-fidelity.md",
              "| | vardon-sim (stand-in) | real core |\n|---|---|---|\n" + rows);
    std::cout << rows;
}

std::string row(const std::string &what, const std::string &standin, const std::string &core)
{
    return "| " + what + " | " + standin + " | " + core + " |\n";
}

struct Accelerated {
    double warp;
    const char *pilot, *name;
};

void PrintTo(const Accelerated &a, std::ostream *os)
{
    *os << a.warp << "x";
}

class RealCoreTimeAcceleration : public ::testing::TestWithParam<Accelerated>
{
};

TEST_P(RealCoreTimeAcceleration, TheDefaultFlightTellsTheSameStoryInBothHosts)
{
    const Accelerated a = GetParam();
    const Told told = flyAndTell({"Vardon/default", a.pilot, 50, a.name}, "Vardon", "Booster");
    ASSERT_EQ(told.both.standin.status, 0) << told.both.standin.error;
    ASSERT_FLEW(told.both.core);
    const Story &s = told.standin, &c = told.core;
    char what[64];
    std::snprintf(what, sizeof what, "%gx: released / captured, gap", a.warp);
    addRows(told.both, row(what,
                           figure(s.released_s, 2, "s") + " / " + figure(s.captured_s, 2, "s") +
                               ", " + figure(s.miss_m, 3, "m"),
                           figure(c.released_s, 2, "s") + " / " + figure(c.captured_s, 2, "s") +
                               ", " + figure(c.miss_m, 3, "m")));
    // A step covers warp times the step length: the same moment is a few of those.
    const double same = kSameMoment_s * a.warp;
    EXPECT_NEAR(c.released_s, s.released_s, same);
    ASSERT_GE(c.captured_s, 0) << told.both.core.log;
    ASSERT_GE(s.captured_s, 0) << "the core caught the returner at " << c.captured_s << " s";
    EXPECT_NEAR(c.captured_s, s.captured_s, same);
    // Each host tells the gap from the last look before the capture, where a step at 100x
    // falls 6 m: within a fraction of that of the tower's catch distance.
    for (const double gap : {s.miss_m, c.miss_m}) {
        EXPECT_GE(gap, 0);
        EXPECT_LT(gap, 2 * kMiss_m);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Warp, RealCoreTimeAcceleration,
    ::testing::Values(Accelerated{10, REALCORE_PILOTS "/default-10x.pilot", "warp-10"},
                      Accelerated{100, REALCORE_PILOTS "/default-100x.pilot", "warp-100"}),
    [](const ::testing::TestParamInfo<Accelerated> &i) { return std::string(i.param.name + 5); });

// "Launch only" without its launcher's PRPLEVEL line, and a returner standing on the ground
// 200 m away, its scenario giving neither ALT nor AROT.
std::string groundScenario()
{
    std::string text =
        test_support::readBytes(standinFolder() + "/Scenarios/Vardon/Launch only.scn");
    const std::string level = "  PRPLEVEL 0:1.000000\n";
    const std::size_t at = text.find(level);
    if (at != std::string::npos) {
        text.erase(at, level.size());
    }
    const std::string returner = "Returner:VardonReturner\n  STATUS Landed Earth\n"
                                 "  POS -97.1540000 25.9970000\n  HEADING 90.00\nEND\n";
    text.insert(text.find("END_SHIPS"), returner);
    return text;
}

double savedAlt(const std::string &saved, const std::string &ship)
{
    const std::string alt = shipValue(shipLines(saved, ship), "ALT");
    return alt.empty() ? -1 : std::atof(alt.c_str());
}

TEST(RealCoreGround, AnEmptyLauncherStaysHeldAndAFootlessClassStandsOnTheDefaultFeet)
{
    Flight f{"", standinFolder() + "/Scenarios/Vardon/Launch only.pilot", 30, "ground"};
    f.core_text = groundScenario();
    f.standin_file = REALCORE_RUNS "/ground-standin.scn";
    writeFile(f.standin_file, f.core_text);
    const Told told = flyAndTell(f, "Vardon", "Booster");
    ASSERT_EQ(told.both.standin.status, 0) << told.both.standin.error;
    ASSERT_FLEW(told.both.core);
    const Story &s = told.standin, &c = told.core;
    const double s_alt = savedAlt(told.both.standin_saved, "Returner");
    const double c_alt = savedAlt(told.both.core.saved, "Returner");
    addRows(told.both, row("no PRPLEVEL: launcher released", figure(s.released_s, 2, "s"),
                           figure(c.released_s, 2, "s")) +
                           row("a landed cfg-only vessel's height", figure(s_alt, 3, "m"),
                               figure(c_alt, 3, "m")));
    EXPECT_LT(c.released_s, 0) << "its tank is empty: no thrust";
    EXPECT_LT(s.released_s, 0);
    EXPECT_EQ(shipValue(shipLines(told.both.core.saved, "Booster"), "ATTACHED"), "0:0,Vardon");
    EXPECT_EQ(shipValue(shipLines(told.both.standin_saved, "Booster"), "ATTACHED"), "0:0,Vardon");
    ASSERT_GT(c_alt, 0) << told.both.core.saved;
    EXPECT_NEAR(s_alt, c_alt, 0.002);
}

// A footless returner let go free with its default feet 1 m above the ground, still relative
// to it: its state worked out in the stand-in from one standing there, written as the lines
// of a free vessel for both hosts.
std::string droppedScenario()
{
    const std::string base =
        test_support::readBytes(standinFolder() + "/Scenarios/Vardon/Launch only.scn");
    const std::string standing = REALCORE_RUNS "/drop-standing.scn";
    const std::string ship = "Returner:VardonReturner\n  STATUS Landed Earth\n"
                             "  POS -97.1540000 25.9970000\n  HEADING 90.00\nEND\n";
    std::string text = base;
    text.insert(text.find("END_SHIPS"), ship);
    writeFile(standing, text);
    standin::Sim sim(standinFolder());
    if (!sim.loadScenario(standing)) {
        return "";
    }
    VESSEL *v = sim.vesselInterface(sim.vesselByName("Returner"));
    VECTOR3 p[3];
    for (VECTOR3 &at : p) {
        v->GetRelativePos(sim.planet(), at);
        sim.step(kStep_s);
    }
    standin::VesselInfo info;
    standin::vesselInfo(sim, sim.vesselByName("Returner"), info);
    const MATRIX3 &r = info.rotation;
    const double up = 3.0 - info.altitude_m; // origin 3 m up: the feet, 2 m below it, 1 m up
    const VECTOR3 pos = p[1] + p[1] * (up / length(p[1]));
    const VECTOR3 vel = (p[2] - p[0]) * (1 / (2 * kStep_s));
    const double deg = 180 / 3.14159265358979323846;
    char lines[512];
    std::snprintf(lines, sizeof lines,
                  "Returner:VardonReturner\n  STATUS Orbiting Earth\n  RPOS %.4f %.4f %.4f\n"
                  "  RVEL %.6f %.6f %.6f\n  AROT %.6f %.6f %.6f\nEND\n",
                  pos.x, pos.y, pos.z, vel.x, vel.y, vel.z, std::atan2(r.m23, r.m33) * deg,
                  -std::asin(r.m13) * deg, std::atan2(r.m12, r.m11) * deg);
    text = base;
    text.insert(text.find("END_SHIPS"), lines);
    // The date of the middle look, when the returner was where the lines put it.
    const std::string date = "Date MJD ";
    const std::size_t at = text.find(date);
    const double mjd = std::atof(text.c_str() + at + date.size()) + kStep_s / 86400;
    char when[64];
    std::snprintf(when, sizeof when, "%.10f", mjd);
    text.replace(at + date.size(), text.find('\n', at) - at - date.size(), when);
    return text;
}

TEST(RealCoreGround, AFreeVesselComesDownOnItsFeetAndIsLandedWhereItLies)
{
    Flight f{"", REALCORE_RUNS "/drop.pilot", 20, "drop"};
    writeFile(f.script, "20 end\n");
    f.core_text = droppedScenario();
    ASSERT_FALSE(f.core_text.empty());
    f.standin_file = REALCORE_RUNS "/drop-standin.scn";
    writeFile(f.standin_file, f.core_text);
    const BothRuns both = flyBoth(f);
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    const std::vector<std::string> s = shipLines(both.standin_saved, "Returner"),
                                   c = shipLines(both.core.saved, "Returner");
    addRows(both, row("a vessel let go 1 m above the ground, 20 s later",
                      shipValue(s, "STATUS") + ", ALT " + shipValue(s, "ALT"),
                      shipValue(c, "STATUS") + ", ALT " + shipValue(c, "ALT")));
    EXPECT_EQ(shipValue(c, "STATUS"), "Landed Earth") << both.core.saved;
    EXPECT_EQ(shipValue(s, "STATUS"), "Landed Earth") << both.standin_saved;
    EXPECT_NEAR(std::atof(shipValue(s, "ALT").c_str()), std::atof(shipValue(c, "ALT").c_str()),
                0.01);
}

} // namespace

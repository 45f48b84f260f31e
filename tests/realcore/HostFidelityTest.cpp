// Where the stand-in must behave as the core for a flight to tell the same story: the default
// flight at time acceleration, a launcher whose scenario gives no propellant level, and a
// cfg-only vessel standing on the feet the core gives a class without any.
#include "Story.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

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

} // namespace

// What a run refuses before it starts, what it still writes when a script line stops it,
// and how it tells of several towers and of time acceleration.
#include "RunSupport.h"

#include "events/EventLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Looks at runs from outside, through exit status, messages, summary lines and saved files, at the
// edges of what the runner accepts. The tests cover limits on length and step count, outputs that
// collide, a script line that fails midway, two towers in one scenario, and time acceleration that
// changes what a step covers. This helper searches the summary, where a text counts as found when
// it lies within a single line.
bool contains(const std::vector<std::string> &lines, const std::string &text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::string &l) { return l.find(text) != std::string::npos; });
}

// Status 2 is for a command line that is wrong in itself, status 1 for one that reads well but
// asks for a run that is too long.
TEST(RunLimits, EndTimesOutOfReachAndSharedOutputsAreRefused)
{
    simtest::Scratch scratch;
    const std::string endsFar = scratch.write("far.pilot", "1 key N\n2e7 end\n");
    // The run goes on 10 s past the last line, so even a script with no end line has an end time
    // to be checked against the limit.
    const std::string late = scratch.write("late.pilot", "5e6 key N\n");
    const std::string f = scratch.path("out.txt");
    // Slowed by the script: the steps are counted at the rate it sets.
    const std::string slowed = scratch.write("slow.pilot", "0 warp 0.001\n1e5 end\n");
    // The step count is the end time over what a step covers. For the slowed script that is 0.01 s
    // times 0.001, so 1e5 s takes 1e10 steps. In the last case the two paths differ as typed, but
    // the report's page is index.html inside its folder, so the save would land on it.
    struct Case {
        std::string args;
        int status;
        const char *err;
    } cases[] = {
        {"--end 2e6", 1, "--end: the end time 2e+06 s is beyond the longest run"},
        {"--end 1e5 --step 0.0001", 1, "steps of 0.0001 s at time acceleration 1, more than"},
        {"--script \"" + slowed + "\"", 1,
         "slow.pilot:2: end: the end time 100000 s takes 1e+10 steps of 0.01 s at the time "
         "accelerations the script sets"},
        {"--warp 1e9", 2, "--warp: '1e9' is not a time acceleration above 0 and at most 100000"},
        {"--save \"" + f + "\" --lua \"" + f + "\"", 2, "--save and --lua name one file"},
        {"--step --end 5", 2, "--step needs a value"},
        {"--script \"" + endsFar + "\"", 1, "far.pilot:2: end: the end time 2e+07 s"},
        {"--script \"" + late + "\"", 1, "late.pilot:1: the last line (the run goes on 10 s"},
        {"--csv \"" + f + "\" --events \"" + f + "\"", 2, "--csv and --events name one file"},
        {"--report \"" + scratch.path("r") + "\" --save \"" + scratch.path("r/index.html") + "\"",
         2, "--save and --report name one file"},
    };
    for (const Case &c : cases) {
        const simtest::Program p = simtest::runProgram("--quiet " + c.args, scratch);
        EXPECT_EQ(p.status, c.status) << c.args << "\n" << p.err;
        EXPECT_NE(p.err.find(c.err), std::string::npos) << c.args << "\nstderr: " << p.err;
    }
}

TEST(RunLimits, AScriptErrorStillWritesTheReportAndTheSaveWhereTheRunStopped)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    // The misspelt name fails at 3 s, after the box has attached the Booster, so the outputs have
    // something to show from before the stop.
    o.script = scratch.write("stops.pilot", "1 key N\n2 confirm Booster\n3 throttle Boostr 1\n");
    o.report = scratch.path("report");
    o.save = scratch.path("stopped.scn");
    const sim::RunResult r = simtest::run(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.error.find("stops.pilot:3: no vessel named"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("the run stopped at 3.00 s: the scenario and the report show it"),
              std::string::npos)
        << r.error;
    // The summary names the script's path and line as well as the time, and the report's page must
    // repeat the stop.
    EXPECT_TRUE(contains(r.summary, "stopped   at 3.00 s by " + o.script + ":3: no vessel"));
    EXPECT_NE(simtest::readBytes(o.report + "/index.html").find("stopped   at 3.00 s"),
              std::string::npos);
    EXPECT_NE(simtest::readBytes(o.save).find("Booster:"), std::string::npos);

    // With the save alone, the one output is named as such.
    o.report.clear();
    // The second run keeps the script and the save path, so just the missing report can change the
    // wording.
    const sim::RunResult saved = simtest::run(o);
    EXPECT_NE(saved.error.find("the run stopped at 3.00 s: the scenario shows it there"),
              std::string::npos)
        << saved.error;
}

TEST(RunLimits, EveryTowerIsWatchedAndNamed)
{
    sim::Options o = simtest::quietRun();
    o.scenario = "Vardon/Two towers";
    o.end = 1;
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    bool seen[2] = {false, false};
    for (const sim::Event &e : r.events) {
        if (e.event == "lights on") {
            // Any name but "Vardon" counts as the second tower here; the check on the next line
            // makes sure that it is "Vardon-B".
            seen[e.tower == "Vardon" ? 0 : 1] = true;
            EXPECT_TRUE(e.tower == "Vardon" || e.tower == "Vardon-B") << e.tower;
            EXPECT_EQ(e.text(), e.tower + ": lights on");
            EXPECT_NE(sim::eventJson(e).find("\"tower\":\"" + e.tower + "\""), std::string::npos);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both towers light up at night";
    const std::vector<std::string> &s = r.summary;
    // std::find compares whole lines, so "  Vardon" does not stop at "  Vardon-B".
    const auto a = std::find(s.begin(), s.end(), "  Vardon");
    const auto b = std::find(s.begin(), s.end(), "  Vardon-B");
    // The order matters as well as the presence: the ranges below run from a to b and from b to
    // the end, and building a list from a reversed range would be undefined.
    ASSERT_TRUE(a != s.end() && b != s.end() && a < b);
    // The braces copy the lines of the first tower's block alone, so a match in the other block
    // cannot satisfy the check.
    EXPECT_TRUE(contains({a, b}, "Booster: held")) << "the launcher stands on the first";
    EXPECT_TRUE(contains({b, s.end()}, "launcher  none held"));
}

TEST(RunLimits, TheLastStepEndsTheRunAtItsEndTime)
{
    simtest::Scratch scratch;
    // The second case ends between two steps: 1.005 s lies halfway from 1.00 to 1.01, so the last
    // step must be cut short. In the third, 2e4 s would take 2e8 steps of 1e-4 s, but at 1000 each
    // covers 0.1 s and 2e5 are enough.
    struct Case {
        double warp, step;
        const char *script;
        double end;
    } cases[] = {
        // One step covers 1000 s: the run still ends at the script's 50 s.
        {1e5, 0.01, "", 50},
        {1, 0.01, "1.005 end\n", 1.005},
        // Sped up by the script past what the step bound at time acceleration 1 allows.
        {1, 1e-4, "0 warp 1000\n2e4 end\n", 2e4},
    };
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        o.warp = c.warp;
        o.step = c.step;
        // With an empty text the script option stays unset and the default pilot flies, whose own
        // end is at 50 s.
        if (*c.script) {
            o.script = scratch.write("cut.pilot", c.script);
        }
        const sim::RunResult r = simtest::run(o);
        ASSERT_EQ(r.status, 0) << r.error;
        // The pilot's end is due within a hair of its time, as every line is.
        EXPECT_NEAR(r.last[sim::Column::t], c.end, 1e-6) << c.end;
    }
}

TEST(RunLimits, TheSummaryTellsWhatEachStepCoveredAtTimeAcceleration)
{
    simtest::Scratch scratch;
    // The wanted figures are the step of 0.01 s times the acceleration, so 10 gives 0.1 s. A
    // changing rate gets one line for each stretch, starting at 0 s with the rate from the
    // options.
    struct Case {
        double warp;
        const char *script;
        std::vector<std::string> wanted;
    } cases[] = {
        {10, "", {"at time acceleration 10: each step covered 0.1 s"}},
        {1,
         "2 warp 10\n12 warp 1\n14 end\n",
         {"time acceleration changing:", "from 0.00 s at 1: each step covering 0.01 s",
          "from 2.00 s at 10: each step covering 0.1 s",
          "from 12.00 s at 1: each step covering 0.01 s"}},
    };
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        o.warp = c.warp;
        if (*c.script) {
            o.script = scratch.write("warp.pilot", c.script);
        } else {
            // The default pilot would go on to 50 s, so this case is cut at 5 s; the scripted case
            // brings its own end at 14 s.
            o.end = 5;
        }
        const sim::RunResult r = simtest::run(o);
        ASSERT_EQ(r.status, 0) << r.error;
        for (const std::string &w : c.wanted) {
            EXPECT_TRUE(contains(r.summary, w)) << w;
        }
    }
}

// The 0 after the size in the script is the HUD's mode. The run goes on, and the note must give
// the mode as the reason, not the focus.
TEST(RunLimits, AHudInModeZeroIsNoHudNotAMissingFocus)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.script = scratch.write("hud.pilot", "1 hud 800x600 0\n2 end\n");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    // The hud line is the script's first, so the first pilot event is the one that tells of it.
    const sim::Event *hud = sim::firstEvent(r.events, "pilot");
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->text().find("mode 0 is no HUD"), std::string::npos) << hud->text();
    EXPECT_EQ(hud->text().find("focus"), std::string::npos) << hud->text();
}

} // namespace

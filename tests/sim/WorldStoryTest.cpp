// The story a run tells follows the world as the host shows it: what a reloaded scenario
// already holds, what goes from the arms, a target that passes.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using sim::Column;

// A run of the default scenario up to end, saved; its file's text.
std::string savedAt(const simtest::Scratch &scratch, const char *scenario, double end,
                    const std::string &name)
{
    sim::Options o = simtest::quietRun();
    if (scenario) {
        o.scenario = scenario;
    }
    o.end = end;
    o.save = scratch.path(name);
    const sim::RunResult r = simtest::run(o);
    EXPECT_EQ(r.status, 0) << r.error;
    return test_support::readText(o.save);
}

// The script flown on the scenario's text, or on the default scenario when it is empty.
sim::RunResult flown(const simtest::Scratch &scratch, const std::string &scenario,
                     const std::string &script)
{
    sim::Options o = simtest::quietRun();
    if (!scenario.empty()) {
        o.scenario = scratch.write("flown.scn", scenario);
    }
    o.script = scratch.write("flown.pilot", script);
    return simtest::run(o);
}

// The summary's lines that begin with the given words (after the indentation).
std::string summaryLine(const sim::RunResult &r, const std::string &start)
{
    for (const std::string &line : r.summary) {
        if (line.find(start) != std::string::npos) {
            return line;
        }
    }
    return "";
}

std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The line of a vessel's block that begins with key, removed.
std::string withoutLine(std::string text, const std::string &key)
{
    const std::size_t at = text.find("  " + key);
    EXPECT_NE(at, std::string::npos) << key;
    return at == std::string::npos ? text : text.erase(at, text.find('\n', at) + 1 - at);
}

TEST(WorldStory, ALauncherOnTheMountAtLoadIsHeldFromTheStart)
{
    simtest::Scratch scratch;
    const std::string saved = savedAt(scratch, "Scenarios/Vardon/Launch only.scn", 1, "a.scn");
    const sim::RunResult r = flown(scratch, saved, "0 throttle Booster 1 over 6\n10 end\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const sim::Event *held = sim::firstEvent(r.events, "held");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->t, 0);
    EXPECT_EQ(held->word("at_load"), "true");
    EXPECT_EQ(held->text(), "held: Booster on the mount at load");
    const std::string launcher = summaryLine(r, "launcher  ");
    EXPECT_NE(launcher.find("Booster: held at load, plume on at "), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("released at"), std::string::npos) << launcher;
}

TEST(WorldStory, AVesselOnTheArmsAtLoadIsNeitherChosenNorForgotten)
{
    simtest::Scratch scratch;
    // Just after the capture, and after the catch completed.
    for (double end : {39.5, 45.0}) {
        const std::string saved = savedAt(scratch, nullptr, end, "caught.scn");
        const sim::RunResult r = flown(scratch, saved, "0 guide Returner 6 135\n10 end\n");
        ASSERT_EQ(r.status, 0) << r.error;
        const std::vector<std::string> names = simtest::eventNames(r.events);
        EXPECT_EQ(std::count(names.begin(), names.end(), "target chosen"), 0) << end;
        const sim::Event *onArms = sim::firstEvent(r.events, "held on the arms");
        ASSERT_NE(onArms, nullptr) << end;
        EXPECT_EQ(onArms->t, 0);
        const std::string catchLine = summaryLine(r, "catch     ");
        EXPECT_EQ(catchLine, "  catch     Returner: held at load") << end;
        EXPECT_NE(summaryLine(r, "Returner held at the end"), "") << end;
    }
}

TEST(WorldStory, WhatGoesFromTheArmsIsNamedWhateverTheTowersFlag)
{
    simtest::Scratch scratch;
    const std::string caught = savedAt(scratch, nullptr, 45, "caught.scn");
    // Attached at the catch point, the tower's held flag and catch mode off: B deletes it.
    const std::string unflagged = replaced(caught, " 1\n  CLAW", " 0\n  CLAW");
    sim::RunResult r = flown(scratch, unflagged, "1 key B\n3 end\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const sim::Event *deleted = sim::firstEvent(r.events, "deleted from the arms");
    ASSERT_NE(deleted, nullptr);
    EXPECT_EQ(deleted->text(), "deleted from the arms: Returner");

    // The flag without a vessel: nothing goes, nothing is said.
    r = flown(scratch, withoutLine(caught, "ATTACHED"), "1 key B\n3 end\n");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(sim::firstEvent(r.events, "deleted from the arms"), nullptr);
    EXPECT_EQ(sim::firstEvent(r.events, "held on the arms"), nullptr);
}

TEST(WorldStory, ATargetThatFallsPastTheArmsIsMissedAtItsClosest)
{
    simtest::Scratch scratch;
    // No guidance: the returning vessel falls through at full speed.
    const sim::RunResult r = flown(scratch, "", "1 key B\n40 end\n");
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(sim::firstEvent(r.events, "captured"), nullptr);
    const sim::Event *missed = sim::firstEvent(r.events, "missed");
    ASSERT_NE(missed, nullptr);
    const double closest = missed->number("closest_m", -1), at = missed->number("closest_t", -1);
    EXPECT_GT(closest, 0.5);
    EXPECT_LE(at, missed->t);
    EXPECT_NE(missed->text().find("missed: Returner, closest "), std::string::npos)
        << missed->text();
    EXPECT_NE(summaryLine(r, "missed, closest"), "");
}

} // namespace

// The other shipped scenarios flown in the real simulator core: each does what its
// description says, as it does in vardon-sim.
#include "Story.h"

#include <gtest/gtest.h>

namespace
{

using namespace realcore;

// What a tower's end state line says of its lights: "lights ON of ALL on".
std::string lightsOf(const CoreRun &run, const std::string &tower)
{
    for (const PilotLine &l : run.pilot) {
        if (l.text.rfind("state " + tower + " landed", 0) == 0) {
            const std::size_t at = l.text.find(", lights ");
            return at == std::string::npos ? "(no lights)" : l.text.substr(at + 2);
        }
    }
    return "(no state)";
}

TEST(RealCoreScenarios, CatchOnlyTakesTheReturnerOnTheArms)
{
    // The catch is complete by 48 s; the pilot's last 20 s of waiting are left out.
    const Told told = flyAndTell({"Vardon/Catch only", "", 50, "catch-only"}, "Vardon", "");
    const BothRuns &both = told.both;
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    const Story &s = told.standin, &c = told.core;
    EXPECT_LT(c.held_s, 0) << "no launcher";
    EXPECT_NEAR(c.captured_s, s.captured_s, kSameMoment_s);
    EXPECT_GE(c.miss_m, 0);
    EXPECT_LT(c.miss_m, kMiss_m);
    EXPECT_NE(firstLine(both.core, "state Returner on Vardon BST"), nullptr) << both.core.log;
    EXPECT_EQ(lightsOf(both.core, "Vardon").substr(0, 7), "lights ") << "by night";
    EXPECT_EQ(towerLinesDiffer(s, c), "");
}

TEST(RealCoreScenarios, LaunchOnlyLetsTheHeldLauncherGo)
{
    const Told told =
        flyAndTell({"Vardon/Launch only", "", 30, "launch-only"}, "Vardon", "Booster");
    const BothRuns &both = told.both;
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    const Story &s = told.standin, &c = told.core;
    // Held from the start: the first look finds it on the mount.
    EXPECT_NEAR(c.held_s, kStep_s, kSameMoment_s);
    EXPECT_NEAR(c.released_s, s.released_s, kSameMoment_s);
    const PilotLine *after = firstLine(both.core, "state Booster free, ");
    ASSERT_NE(after, nullptr) << both.core.log;
    EXPECT_GT(std::stod(after->text.substr(after->text.find("vertical speed ") + 15)), 0)
        << after->text;
    EXPECT_NEAR(c.launcher_height_m, s.launcher_height_m, 0.01 * s.launcher_height_m);
    EXPECT_EQ(towerLinesDiffer(s, c), "") << "idle again, lights and venting off";
}

TEST(RealCoreScenarios, TwoTowersKeepTheirOwnLightsAndLauncher)
{
    const BothRuns both =
        flyBoth({"Vardon/Two towers", REALCORE_PILOTS "/two-towers.pilot", 3, "two-towers"});
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    const CoreRun &core = both.core;
    EXPECT_NE(firstLine(core, "Vardon MT holds Booster"), nullptr) << "the first holds a launcher";
    EXPECT_EQ(shipValue(shipLines(core.saved, "Booster"), "ATTACHED"), "0:0,Vardon");
    // K switched the first tower's two floodlights off; the second's stay on, by night.
    EXPECT_EQ(lightsOf(core, "Vardon"), "lights 0 of 2 on");
    EXPECT_EQ(lightsOf(core, "Vardon-B"), "lights 2 of 2 on");
    const PilotLine *b = firstLine(core, "state Vardon-B landed, ");
    ASSERT_NE(b, nullptr);
    const double apart = std::stod(b->text.substr(b->text.find(" m above Vardon, ") + 17));
    EXPECT_NEAR(apart, 1100, 50) << b->text;
    for (const char *tower : {"Vardon", "Vardon-B"}) {
        EXPECT_EQ(towerLinesDiffer(standinStory(both, tower), coreStory(core, tower, "")), "")
            << tower;
    }
}

} // namespace

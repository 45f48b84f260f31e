// The default launch and catch flown in the real simulator core with the pilot of
// default.pilot, judged from what the core shows, and told as vardon-sim tells it.
#include "Story.h"

#include <gtest/gtest.h>

namespace
{

using namespace realcore;

// The launcher climbs clear of the tower in the flight's remaining 44 s.
const double kLauncherClear_m = 1000;

TEST(RealCoreDefault, LaunchAndCatchTellTheSameStoryInBothHosts)
{
    const Told told = flyAndTell({"Vardon/default", "", 50, "default"}, "Vardon", "Booster");
    ASSERT_EQ(told.both.standin.status, 0) << told.both.standin.error;
    ASSERT_FLEW(told.both.core);
    const CoreRun &core = told.both.core;

    // The core's own account: the launcher held, let go, free and climbing; the returner
    // taken on the catch arms and hanging there at the end.
    const PilotLine *held = firstLine(core, "Vardon MT holds Booster");
    const PilotLine *released = firstLine(core, "Vardon MT lets go of Booster");
    const PilotLine *after = firstLine(core, "state Booster free, ");
    const PilotLine *captured = firstLine(core, "Vardon BST holds Returner, gap ");
    ASSERT_TRUE(held && released && after && captured) << core.log;
    EXPECT_LT(held->t, released->t);
    EXPECT_GT(after->t, released->t);
    EXPECT_NE(after->text.find("vertical speed "), std::string::npos);
    EXPECT_GT(std::stod(after->text.substr(after->text.find("vertical speed ") + 15)), 0)
        << after->text;
    EXPECT_NE(firstLine(core, "state Returner on Vardon BST"), nullptr) << core.log;
    EXPECT_NE(firstLine(core, "end"), nullptr) << "the pilot played to its end";
    EXPECT_EQ(shipValue(shipLines(core.saved, "Returner"), "ATTACHED"), "0:1,Vardon");
    EXPECT_EQ(shipValue(shipLines(core.saved, "Booster"), "ATTACHED"), "")
        << "the launcher flies free";

    // The same story as vardon-sim's.
    const Story &s = told.standin, &c = told.core;
    EXPECT_NEAR(c.held_s, s.held_s, kSameMoment_s);
    EXPECT_NEAR(c.released_s, s.released_s, kSameMoment_s);
    EXPECT_NEAR(c.captured_s, s.captured_s, kSameMoment_s);
    EXPECT_GE(s.miss_m, 0);
    EXPECT_LT(s.miss_m, kMiss_m);
    EXPECT_GE(c.miss_m, 0);
    EXPECT_LT(c.miss_m, kMiss_m);
    EXPECT_GT(c.launcher_height_m, kLauncherClear_m);
    EXPECT_GT(s.launcher_height_m, kLauncherClear_m);
    EXPECT_EQ(towerLinesDiffer(s, c), "");
}

} // namespace

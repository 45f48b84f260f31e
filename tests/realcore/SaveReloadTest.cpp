// The default flight saved by the real core while the tower tracks the returner, and the
// saved scenario loaded there again: the tower picks up where it was and takes the returner.
#include "Story.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{

using namespace realcore;

// Saved after catching went on (17 s) and before the carriage follows (35.5 s).
const double kSavedAt_s = 30;
const double kFlownTo_s = 50;

TEST(RealCoreSaveReload, ASaveWhileTrackingFliesOnToTheCaptureAfterTheReload)
{
    const Flight flight{"Vardon/default", "", kSavedAt_s, "reload-first"};
    const BothRuns first = flyBoth(flight);
    ASSERT_EQ(first.standin.status, 0) << first.standin.error;
    ASSERT_FLEW(first.core);
    // Catching on, nothing held yet: the first field of STTS and the last of PRMS.
    const std::vector<std::string> tower = shipLines(first.core.saved, "Vardon");
    ASSERT_EQ(shipValue(tower, "STTS").substr(0, 1), "1") << first.core.saved;
    ASSERT_EQ(shipValue(tower, "PRMS").substr(shipValue(tower, "PRMS").size() - 1), "0");
    EXPECT_EQ(shipValue(tower, "TRGT"),
              shipValue(shipLines(first.standin_saved, "Vardon"), "TRGT"));

    // The core's save, plugin blocks and all, reads in the stand-in too.
    Flight coreSaved{"", "", 1, "reload-core-saved"};
    coreSaved.standin_file = REALCORE_RUNS "/reload-first/core-saved.scn";
    writeFile(coreSaved.standin_file, first.core.saved);
    const sim::RunResult inStandin = flyStandin(coreSaved);
    EXPECT_EQ(inStandin.status, 0) << inStandin.error;
    EXPECT_EQ(inStandin.last.code(sim::Column::catch_enabled), 1);

    // Each host loads its own save; the pilot goes on guiding the returner down. A loaded
    // scenario starts its clock at 0.
    const BothRuns second = flyBoth(flightOnFrom(
        flight, first, "reload-rest", kFlownTo_s - kSavedAt_s, "0 guide Returner 6 135\n"));
    ASSERT_EQ(second.standin.status, 0) << second.standin.error;
    ASSERT_FLEW(second.core);
    const Story s = standinStory(second, "Vardon");
    const Story c = coreStory(second.core, "Vardon", "");
    EXPECT_GE(c.miss_m, 0);
    EXPECT_LT(c.miss_m, kMiss_m);
    EXPECT_NE(firstLine(second.core, "state Returner on Vardon BST"), nullptr) << second.core.log;
    EXPECT_NEAR(c.captured_s, s.captured_s, kSameMoment_s);

    // The capture of the flight that was never saved, as vardon-sim tells it.
    const sim::RunResult whole = flyStandin({"Vardon/default", "", kFlownTo_s, "reload-whole"});
    const sim::Event *taken = sim::firstEvent(whole.events, "captured");
    ASSERT_NE(taken, nullptr);
    EXPECT_NEAR(kSavedAt_s + c.captured_s, taken->t, kSameMoment_s);
    EXPECT_EQ(towerLinesDiffer(s, c), "");
}

} // namespace

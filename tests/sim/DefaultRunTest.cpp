// The bundled launch and catch, flown by vardon-sim with no argument: the launcher is
// held and released, the returning vessel is caught and held, and it is told in order.
#include "RunSupport.h"

#include "events/EventLog.h"
#include "run/AllocationCount.h"

#include <gtest/gtest.h>

namespace
{

using sim::Column;

const std::vector<std::string> kStory = {"held",         "venting on",    "plume on",
                                         "QDA moving",   "released",      "idle and lights off",
                                         "catch on",     "target chosen", "carriage following",
                                         "arms closing", "captured",      "catch complete"};

class DefaultRun : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sim::Options o = simtest::quietRun();
        o.quiet = false;
        result_ = new sim::RunResult(simtest::run(o, &printed_));
    }
    static void TearDownTestSuite()
    {
        delete result_;
        result_ = nullptr;
    }
    static sim::RunResult *result_;
    static std::string printed_;
};

sim::RunResult *DefaultRun::result_ = nullptr;
std::string DefaultRun::printed_;

TEST_F(DefaultRun, EndsWithTheVesselCaughtAndHeld)
{
    const sim::RunResult &r = *result_;
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(r.last.code(Column::catch_held), 1);
    EXPECT_EQ(r.names.name(r.last.held), "Returner");
    EXPECT_EQ(r.last.code(Column::catch_enabled), 0);
    EXPECT_EQ(r.last.code(Column::carriage_status), 4);
    EXPECT_EQ(r.last.code(Column::launch_status), 0);
    // The caught vessel rides on the catch point.
    EXPECT_NEAR(r.last[Column::target_y], r.last[Column::catch_y], 0.05);
}

TEST_F(DefaultRun, TellsTheStoryInOrder)
{
    const sim::RunResult &r = *result_;
    ASSERT_EQ(r.status, 0) << r.error;
    std::string missing;
    EXPECT_TRUE(simtest::inOrder(simtest::eventNames(r.events), kStory, missing))
        << "missing or out of order: " << missing;
    // The printed lines tell the same, with their times, before the summary.
    std::vector<std::string> printed;
    for (const std::string &line : simtest::lines(printed_)) {
        for (const sim::Event &e : r.events) {
            if (line == sim::eventLine(e) && e.event != "pilot") {
                printed.push_back(e.event);
                break;
            }
        }
    }
    EXPECT_TRUE(simtest::inOrder(printed, kStory, missing)) << "not printed: " << missing;
    EXPECT_NE(printed_.find("Summary"), std::string::npos);
}

TEST_F(DefaultRun, ReleasesAboveItsWeightAndCapturesWithinHalfAMetre)
{
    const sim::RunResult &r = *result_;
    ASSERT_EQ(r.status, 0) << r.error;
    double ratio = 0, miss = -1, held = -1, released = -1, captured = -1;
    for (const sim::Event &e : r.events) {
        if (e.event == "held") {
            held = e.t;
        } else if (e.event == "released") {
            released = e.t;
            ratio = e.number("thrust_to_weight", 0);
        } else if (e.event == "captured") {
            captured = e.t;
            miss = e.number("miss_m", -1);
        }
    }
    EXPECT_GT(ratio, 1.0);
    EXPECT_LT(ratio, 1.05) << "released in the step its thrust passed its weight";
    EXPECT_GE(miss, 0.0);
    EXPECT_LT(miss, 0.5);
    EXPECT_LT(held, released);
    EXPECT_LT(released, captured);
    bool summarised = false;
    for (const std::string &line : r.summary) {
        summarised = summarised || line.find("miss distance") != std::string::npos;
    }
    EXPECT_TRUE(summarised);
}

} // namespace

namespace
{

TEST(RunLength, TheEndTimeOverridesTheScriptsEnd)
{
    struct Case {
        double end, last;
    } cases[] = {{-1, 50}, {3, 3}, {60, 60}};
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        o.end = c.end;
        const sim::RunResult r = simtest::run(o);
        ASSERT_EQ(r.status, 0) << r.error;
        EXPECT_NEAR(r.last[sim::Column::t], c.last, 1e-6) << "--end " << c.end;
    }
}

} // namespace

// The time spent looking up who allocated is the process's own count: a run in a process
// that ran others before takes off only what it spent itself.
TEST(RunTiming, AFlightsWallTimeLeavesOutOnlyItsOwnLookUps)
{
    constexpr std::uint64_t kEarlierRuns_ns = 10'000'000'000; // 10 s of look-ups
    sim::g_attribution_ns.store(kEarlierRuns_ns);
    sim::Options o = simtest::quietRun();
    o.stats = true;
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_GT(r.wall_s, 0);
    EXPECT_LT(r.wall_s, 5);
    sim::g_attribution_ns.store(0);
}

// What a run writes besides its printout: the timeline and the events as JSON lines.
#include "RunSupport.h"

#include "events/EventLog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Splits at every comma, with no notion of quotes. Starting with one empty cell keeps empty
// fields: "a,,b" gives three cells, "a," gives two, and an empty row gives one.
std::vector<std::string> cells(const std::string &row)
{
    std::vector<std::string> out(1);
    for (char c : row) {
        if (c == ',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

TEST(OutputFiles, TimelineHasAHeaderAndOneRowPerSampledStep)
{
    struct Case {
        long every;
        double end;
    } cases[] = {{1, 2.0}, {7, 5.0}};
    for (const Case &c : cases) {
        simtest::Scratch scratch;
        sim::Options o = simtest::quietRun();
        o.csv = scratch.path("timeline.csv");
        o.every = c.every;
        o.end = c.end;
        const sim::RunResult r = simtest::run(o);
        ASSERT_EQ(r.status, 0) << r.error;
        const std::vector<std::string> rows = simtest::lines(simtest::readBytes(o.csv));
        ASSERT_FALSE(rows.empty());
        const std::vector<std::string> header = cells(rows[0]);
        // Has to stop the test on a mismatch, because the loop below turns each index into a
        // Column.
        ASSERT_EQ(header.size(), sim::kColumnCount);
        for (std::size_t i = 0; i < header.size(); ++i) {
            EXPECT_EQ(header[i], sim::columnInfo(static_cast<sim::Column>(i)).name);
        }
        for (const char *name :
             {"t", "dt", "slew_status", "slew_proc", "arm_reach", "vent_level", "launch_timer",
              "target_y", "target_descent", "launcher_thrust", "launcher_weight"}) {
            // Filled in by findColumn but not looked at; the test cares just whether the name is
            // known.
            sim::Column col;
            EXPECT_TRUE(sim::findColumn(name, col)) << name;
        }
        // The header is not counted, and the division drops the remainder: 500 steps sampled every
        // 7 give 71 rows.
        EXPECT_EQ(static_cast<long>(rows.size()) - 1, r.steps / c.every) << "every " << c.every;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const std::vector<std::string> row = cells(rows[i]);
            ASSERT_EQ(row.size(), sim::kColumnCount) << "row " << i;
            // The first row stands at the first sampled step, not at time zero. With every at 7
            // and a step of 0.01 s, row 1 is at 0.07 s and row 2 at 0.14 s.
            EXPECT_NEAR(std::atof(row[0].c_str()), 0.01 * c.every * static_cast<double>(i), 1e-6);
        }
    }
}

TEST(OutputFiles, EventsAreJsonLinesWithTimeAndEvent)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.events = scratch.path("events.jsonl");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::vector<std::string> rows = simtest::lines(simtest::readBytes(o.events));
    // Both lists are walked with one index below, so their lengths must agree first.
    ASSERT_EQ(rows.size(), r.events.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i], sim::eventJson(r.events[i]));
        // The line above compares the file with eventJson itself and would still pass if the
        // format changed. These two checks pin the format down.
        EXPECT_EQ(rows[i].rfind("{\"t\":", 0), 0u) << rows[i];
        EXPECT_NE(rows[i].find(",\"event\":\"" + r.events[i].event + "\""), std::string::npos);
    }
}

} // namespace

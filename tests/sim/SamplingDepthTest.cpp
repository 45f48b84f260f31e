// A run that writes no timeline reads of the tower's surroundings only what its events need;
// what it tells must be what a run that reads every column after every step tells.
#include "RunSupport.h"

#include "events/EventLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using sim::Column;

// Catching switched on early, off and on again while tracking, and off once the vessel is
// held, so that targets are chosen, lost and chosen again and a held vessel is deleted.
const char kToggles[] = "0 guide Returner 6 135\n"
                        "0.5 key N\n"
                        "1 confirm Booster\n"
                        "1.5 key V\n"
                        "2 throttle Booster 1 over 6\n"
                        "12 key B\n"
                        "20 key B\n"
                        "21 key B\n"
                        "40 key B\n"
                        "41 key B\n"
                        "45 end\n";

bool sameValue(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void expectSameTold(const sim::RunResult &a, const sim::RunResult &b, const std::string &what)
{
    ASSERT_EQ(a.status, 0) << a.error;
    ASSERT_EQ(b.status, 0) << b.error;
    ASSERT_EQ(a.events.size(), b.events.size()) << what;
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(sim::eventJson(a.events[i]), sim::eventJson(b.events[i])) << what;
    }
    EXPECT_EQ(a.summary, b.summary) << what;
    for (std::size_t c = 0; c < sim::kColumnCount; ++c) {
        EXPECT_TRUE(sameValue(a.last.v[c], b.last.v[c]))
            << sim::columnInfo(static_cast<Column>(c)).name << ": " << a.last.v[c] << " and "
            << b.last.v[c] << ", " << what;
    }
    EXPECT_EQ(a.names.name(a.last.held), b.names.name(b.last.held)) << what;
    EXPECT_EQ(a.names.name(a.last.target), b.names.name(b.last.target)) << what;
    EXPECT_EQ(a.names.name(a.last.launcher), b.names.name(b.last.launcher)) << what;
}

TEST(SamplingDepth, EventsSummaryAndLastSampleAsWhenEveryColumnIsRead)
{
    simtest::Scratch scratch;
    for (const char *script : {"", kToggles}) {
        sim::Options lean = simtest::quietRun();
        if (*script) {
            lean.script = scratch.write("toggles.pilot", script);
        }
        const std::string what = *script ? "catching toggled" : "default run";
        const sim::RunResult told = simtest::run(lean);
        // Every step read in full, and every seventh (the others as lean as can be).
        for (long every : {1L, 7L}) {
            sim::Options timeline = lean;
            timeline.csv = scratch.path("timeline.csv");
            timeline.every = every;
            expectSameTold(told, simtest::run(timeline),
                           what + ", timeline every " + std::to_string(every));
        }
    }
}

} // namespace

// Scenarios the real simulator core saved (its "(Current state).scn" after the real-core
// suite's flights) load in the stand-in and fly on as they stood: plugin blocks closed by a
// bare END, the lines the core adds, a caught vessel saved as the core saves it.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using sim::Column;

TEST(CoreSaves, LoadAndFlyOnFromWhereTheCoreLeftThem)
{
    simtest::Scratch scratch;
    struct Case {
        const char *file;
        const char *script;
        std::function<void(const sim::RunResult &)> check;
    } cases[] = {
        {"core-caught.scn", "5 end\n",
         [](const sim::RunResult &r) {
             ASSERT_NE(sim::firstEvent(r.events, "held on the arms"), nullptr);
             EXPECT_EQ(r.names.name(r.last.held), "Returner");
             EXPECT_EQ(r.last.code(Column::catch_held), 1);
         }},
        {"core-tracking.scn", "0 guide Returner 6 135\n25 end\n",
         [](const sim::RunResult &r) {
             // Chosen by the tower's first step, not by the pilot's line before it.
             const sim::Event *chosen = sim::firstEvent(r.events, "target chosen");
             ASSERT_NE(chosen, nullptr);
             EXPECT_GT(chosen->t, 0);
             const sim::Event *captured = sim::firstEvent(r.events, "captured");
             ASSERT_NE(captured, nullptr);
             EXPECT_LT(captured->number("miss_m", 1), 0.5);
         }},
        {"core-two-towers.scn", "0 throttle Booster 1 over 6\n10 end\n",
         [](const sim::RunResult &r) {
             const sim::Event *held = sim::firstEvent(r.events, "held");
             ASSERT_NE(held, nullptr);
             EXPECT_EQ(held->tower, "Vardon");
             EXPECT_EQ(held->t, 0);
             EXPECT_NE(sim::firstEvent(r.events, "released"), nullptr);
         }},
    };
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        o.scenario = std::string(SIM_TEST_FIXTURES) + "/" + c.file;
        o.script = scratch.write("fly.pilot", c.script);
        const sim::RunResult r = simtest::run(o);
        ASSERT_EQ(r.status, 0) << c.file << ": " << r.error;
        EXPECT_TRUE(r.record.host_warnings.empty()) << c.file << ": " << r.record.host_warnings[0];
        c.check(r);
    }
}

} // namespace

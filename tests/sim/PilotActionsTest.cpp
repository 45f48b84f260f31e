// Each pilot action as the host carries it out, in short runs of the default scenario.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using sim::Column;

// How the run told a pilot action.
std::string told(const sim::RunResult &r, const std::string &action)
{
    for (const sim::Event &e : r.events) {
        // The action is compared as written in the script, while the detail returned may add the
        // outcome: "key Shift+1" gives "key Shift+1 (not taken by Vardon)". The first match wins.
        if (e.event == "pilot" && e.word("action") == action) {
            return e.detail;
        }
    }
    // A text instead of an empty string makes a failed comparison say that the action was not told
    // at all.
    return "(not told)";
}

// Each case plays its own script in a new run and checks the trace it left. For warp 20 the trace
// is the step's length: 0.01 s times 20 gives 0.2 s.
TEST(PilotActions, AsTheHostCarriesThemOut)
{
    simtest::Scratch scratch;
    const std::string saved = scratch.path("saved.scn");
    struct Case {
        std::string script;
        std::function<void(const sim::RunResult &)> check;
    } cases[] = {
        {"0.5 key N\n1 dismiss\n2 end\n",
         [](const sim::RunResult &r) {
             EXPECT_EQ(sim::firstEvent(r.events, "held"), nullptr)
                 << "a dismissed box attaches nothing";
         }},
        {"0.5 key N\n1 confirm Nobody\n1.5 dismiss\n2 end\n",
         [](const sim::RunResult &r) {
             // The refusal must leave the box open, and the script then dismisses it at 1.5 s, so
             // nothing is attached by the end.
             EXPECT_EQ(told(r, "confirm Nobody"), "confirm Nobody (refused: the box stays open)");
             EXPECT_EQ(sim::firstEvent(r.events, "held"), nullptr);
         }},
        {"1 key Shift+1\n2 end\n",
         [](const sim::RunResult &r) {
             EXPECT_EQ(told(r, "key Shift+1"), "key Shift+1 (not taken by Vardon)");
             // The next case presses 1 without Shift and gets status 1, so the 0 here shows that
             // Shift made it another key.
             EXPECT_EQ(r.last.code(Column::carriage_status), 0);
         }},
        {"1 key 1\n2 end\n",
         [](const sim::RunResult &r) { EXPECT_EQ(r.last.code(Column::carriage_status), 1); }},
        {"0.5 key N\n1 confirm Booster\n1.5 key V\n3 warp 20\n5 warp 1\n8 end\n",
         [](const sim::RunResult &r) {
             // Above 10 the vents stop, the switch stays on: paused, then going again.
             const std::vector<std::string> names = simtest::eventNames(r.events);
             std::string missing;
             EXPECT_TRUE(simtest::inOrder(
                 names, {"venting on", "venting paused", "venting resumed"}, missing))
                 << missing;
             // A pause must not be told as a switch-off: the script presses V once and does not
             // press it again.
             EXPECT_EQ(sim::firstEvent(r.events, "venting off"), nullptr);
         }},
        {"0.5 warp 20\n3.1 end\n",
         [](const sim::RunResult &r) { EXPECT_NEAR(r.last[Column::dt], 0.2, 1e-9); }},
        {"0.5 focus Booster\n1 hud 800x600\n2 end\n",
         [](const sim::RunResult &r) {
             // ASSERT leaves just this lambda, not the test, but that is enough to guard the index
             // 0 used below.
             ASSERT_EQ(r.record.huds.size(), 1u);
             EXPECT_EQ(r.record.huds[0].hud.spec.W, 800);
             for (const standin::HudText &t : r.record.huds[0].hud.texts) {
                 EXPECT_TRUE(t.host) << "a vessel without a module draws no lines of its own";
             }
         }},
        {"0.5 save " + saved + "\n1 end\n",
         [saved](const sim::RunResult &) {
             EXPECT_NE(simtest::readBytes(saved).find("Vardon:vardon"), std::string::npos);
         }},
    };
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        // The cases share one file name, so each script replaces the one before, whose run is over
        // by then.
        o.script = scratch.write("actions.pilot", c.script);
        const sim::RunResult r = simtest::run(o);
        // The checks read the events and the last record, which mean little if the script was
        // stopped halfway.
        ASSERT_EQ(r.status, 0) << c.script << r.error;
        c.check(r);
    }
}

} // namespace

// The shipped "Launch only" flown with its own pilot script: the scenario starts with the
// venting off, so the script's V, as the manual tells it, switches it on until the release.
#include "RunSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(LaunchOnlyRun, TheScriptsKeyVStartsTheVenting)
{
    sim::Options o = simtest::quietRun();
    o.scenario = "Vardon/Launch only.scn";
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    std::string missing;
    EXPECT_TRUE(simtest::inOrder(simtest::eventNames(r.events),
                                 {"held", "venting on", "plume on", "released"}, missing))
        << "missing or out of order: " << missing;

    double key_v = -1;
    for (const sim::Event &e : r.events)
        if (e.event == "pilot" && e.detail == "key V" && key_v < 0)
            key_v = e.t;
    const sim::Event *on = sim::firstEvent(r.events, "venting on");
    const sim::Event *off = sim::firstEvent(r.events, "venting off");
    const sim::Event *released = sim::firstEvent(r.events, "released");
    ASSERT_GE(key_v, 0);
    ASSERT_TRUE(on && released);
    EXPECT_GT(on->t, key_v);
    EXPECT_TRUE(!off || off->t >= released->t) << "venting off at " << off->t << " s";
}

} // namespace

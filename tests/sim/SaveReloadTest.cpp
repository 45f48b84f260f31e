// A scenario saved by the host part-way through a run, loaded again, runs on to the state
// the uninterrupted run reaches.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using sim::Column;

// Saved this long before the capture: catching on, the vessel on its way down.
const double kBeforeCapture_s = 5.0;

double eventTime(const sim::RunResult &r, const char *what)
{
    const sim::Event *e = sim::firstEvent(r.events, what);
    return e ? e->t : -1;
}

TEST(SaveReload, ASavedRunGoesOnToTheSameEnd)
{
    simtest::Scratch scratch;
    sim::Options whole = simtest::quietRun();
    const sim::RunResult full = simtest::run(whole);
    ASSERT_EQ(full.status, 0) << full.error;

    const double captured = eventTime(full, "captured");
    ASSERT_GT(captured, kBeforeCapture_s + eventTime(full, "catch on"));
    sim::Options first = simtest::quietRun();
    first.end = std::floor(captured - kBeforeCapture_s);
    first.save = scratch.path("saved.scn");
    const sim::RunResult part = simtest::run(first);
    ASSERT_EQ(part.status, 0) << part.error;
    EXPECT_EQ(part.last.code(Column::catch_enabled), 1) << "saved while catching";
    EXPECT_EQ(part.last.code(Column::catch_held), 0);

    sim::Options second = simtest::quietRun();
    second.scenario = first.save;
    // The saved scenario starts its clock at 0: the rest of the default script, shifted.
    second.script = scratch.write("rest.pilot",
                                  "0 guide Returner 6 135\n" +
                                      std::to_string(full.last[Column::t] - first.end) + " end\n");
    const sim::RunResult rest = simtest::run(second);
    ASSERT_EQ(rest.status, 0) << rest.error;

    for (Column c : {Column::catch_held, Column::catch_enabled, Column::carriage_status,
                     Column::slew_status, Column::arms_status, Column::qda_status,
                     Column::launch_status, Column::lights_off, Column::venting_off}) {
        EXPECT_EQ(rest.last.code(c), full.last.code(c)) << sim::columnInfo(c).name;
    }
    EXPECT_EQ(rest.names.name(rest.last.held), "Returner");
    // Positions are saved to three decimals; the rest follows the same physics.
    for (Column c : {Column::slew_proc, Column::arms_proc, Column::qda_proc}) {
        EXPECT_NEAR(rest.last[c], full.last[c], 2e-3) << sim::columnInfo(c).name;
    }
    EXPECT_NEAR(rest.last[Column::carriage_proc], full.last[Column::carriage_proc], 0.01);
    EXPECT_NEAR(rest.last[Column::target_y], full.last[Column::target_y], 1.0);
}

TEST(SaveReload, AHeldVesselStaysHeldAfterReloading)
{
    simtest::Scratch scratch;
    sim::Options first = simtest::quietRun();
    first.save = scratch.path("caught.scn");
    const sim::RunResult caught = simtest::run(first);
    ASSERT_EQ(caught.status, 0) << caught.error;

    sim::Options second = simtest::quietRun();
    second.scenario = first.save;
    second.script = scratch.write("wait.pilot", "20 end\n");
    const sim::RunResult later = simtest::run(second);
    ASSERT_EQ(later.status, 0) << later.error;
    EXPECT_EQ(later.last.code(Column::catch_held), 1);
    EXPECT_EQ(later.names.name(later.last.held), "Returner");
    EXPECT_NEAR(later.last[Column::carriage_proc], caught.last[Column::carriage_proc], 1e-3);
    EXPECT_NEAR(later.last[Column::target_y], caught.last[Column::target_y], 0.2);
}

} // namespace

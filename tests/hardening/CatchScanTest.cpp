// A catch scan over a hundred thousand vessels: in automatic mode the tower passes over every
// vessel that does not qualify (too far, or without a grapple point) and tracks the one that
// does, last in the host's list; when that one goes, the tower stops tracking.
#include "OperationsWorld.h"

#include <cmath>

namespace vardon_test
{
namespace
{
constexpr int vessel_count = 100000;
constexpr double step_s = 0.1;
// Where the vessels that do not qualify stand: those without a grapple point beside the
// tower, those with one two kilometres north of it (tower frame, m).
const VECTOR3 near_place = {{40, 0, 40}};
const VECTOR3 far_place = {{0, 0, 2000}};
// The target's grapple point: bearing and horizontal distance from the arm pivot, height.
constexpr double target_bearing_deg = 30;
constexpr double target_reach_m = 20;
constexpr double target_height_m = catch_top_m + 40;

class CatchScan : public OperationsTest
{
};

TEST_F(CatchScan, PassesOverAHundredThousandVesselsToTheOneThatQualifies)
{
    folder.writeClass("Plain", ClassSpec());
    folder.writeClass("Far", returnerClass(craft_mass_kg));
    const standin::VesselStart near_start = startAt(near_place), far_start = startAt(far_place);
    for (int i = 0; i < vessel_count - 1; ++i) {
        const bool plain = i % 2 == 0;
        ASSERT_NE(sim->createVessel("V" + std::to_string(i), plain ? "Plain" : "Far",
                                    plain ? near_start : far_start),
                  nullptr);
    }
    const OBJHANDLE target =
        hoverAt("Target", fromPivot(target_bearing_deg, target_reach_m, target_height_m));
    ASSERT_EQ(oapiGetVesselByIndex(vessel_count), target);

    pressCatch();
    stepFor(step_s);
    EXPECT_NEAR(tower().arm_reach, target_reach_m, 1e-3);
    EXPECT_GT(tower().slew_proc, 0.5);
    EXPECT_EQ(tower().arms_status, 1);

    // Without it, the slew returns to the centre and the reach stays as the target left it.
    EXPECT_TRUE(oapiDeleteVessel(target));
    stepFor(step_s);
    const double slew = tower().slew_proc;
    stepFor(step_s);
    EXPECT_LT(tower().slew_proc, slew);
    EXPECT_NEAR(tower().arm_reach, target_reach_m, 1e-3);
}

} // namespace
} // namespace vardon_test

// Following a target with the arms and the carriage, and taking it on the catch point.
#include "OperationsWorld.h"

#include <algorithm>
#include <cmath>

namespace vardon_test
{
namespace
{
constexpr double carriage_travel_m = 100;

class CatchTracking : public OperationsTest
{
protected:
    double catchHeight() const { return catch_top_m - carriage_travel_m * tower().carriage_proc; }
    // Where the host has the catch point now, tower frame.
    VECTOR3 catchPointSeen() const
    {
        VECTOR3 pos, dir, rot;
        iface(tower_h).GetAttachmentParams(tower().catch_attach, pos, dir, rot);
        return pos;
    }
    // Carriage half-way down and paused, arms closed, catch mode still off. Closed arms keep
    // a capture: arms standing open past 0.3 let it go again in the same step.
    void carriageHalfDown()
    {
        lowerCarriage(5);
        ASSERT_NEAR(tower().carriage_proc, 0.5, 1e-6);
        ASSERT_EQ(tower().arms_proc, 0);
    }
    // A hovering target straight ahead of the pivot at the arms' reach, dy above the catch
    // point, so that the catch point stands right under it.
    OBJHANDLE hoverAbove(double dy)
    {
        return hoverAt("Target", fromPivot(0, tower().arm_reach, catchHeight() + dy));
    }
};

struct EndStopCase : NamedCase {
    double bearing_deg, reach_m;
    double slew, arm_reach;
};

class SlewAndReach : public CatchTracking, public ::testing::WithParamInterface<EndStopCase>
{
};

TEST_P(SlewAndReach, FollowWithinTheirStops)
{
    const EndStopCase &c = GetParam();
    hoverAt("Target", fromPivot(c.bearing_deg, c.reach_m, 120));
    pressCatch();
    stepFor(0.1, 60);
    // Global positions are good to some tens of micrometres.
    EXPECT_NEAR(tower().slew_proc, c.slew, 1e-6);
    EXPECT_NEAR(tower().arm_reach, c.arm_reach, 1e-4);
    // The target hovers below the top: the carriage would rise, but stays at its top.
    EXPECT_EQ(tower().carriage_proc, 0);
    EXPECT_NEAR(catchPointSeen().y, catch_top_m, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Catch, SlewAndReach,
                         ::testing::Values(EndStopCase{"bearing_plus_80", 80, 20, 1, 20},
                                           EndStopCase{"bearing_minus_80", -80, 20, 0, 20},
                                           EndStopCase{"bearing_30", 30, 20, 0.75, 20},
                                           EndStopCase{"reach_5_m", 30, 5, 0.75, 8},
                                           EndStopCase{"reach_40_m", -30, 40, 0.25, 28}),
                         CaseName());

struct ThresholdCase : NamedCase {
    double dy_m;
    bool carriage_moves, arms_close, captured;
};

class Thresholds : public CatchTracking, public ::testing::WithParamInterface<ThresholdCase>
{
};

TEST_P(Thresholds, ActOnlyWithinTheirDistances)
{
    const ThresholdCase &c = GetParam();
    carriageHalfDown();
    OBJHANDLE target = hoverAbove(c.dy_m);
    const double carriage_before = tower().carriage_proc;
    pressCatch();
    stepFor(0.1);
    EXPECT_EQ(tower().carriage_proc != carriage_before, c.carriage_moves);
    // Commanded to close, the closed arms stay shut; otherwise they begin to open.
    EXPECT_EQ(tower().arms_proc == 0, c.arms_close);
    EXPECT_EQ(tower().catch_held, c.captured ? 1 : 0);
    EXPECT_EQ(catchPointVessel(), c.captured ? target : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Catch, Thresholds,
    ::testing::Values(ThresholdCase{"above_follow_height", 16.01, false, false, false},
                      ThresholdCase{"within_follow_height", 15.99, true, false, false},
                      ThresholdCase{"above_close_height", 9.01, true, false, false},
                      ThresholdCase{"within_close_height", 8.99, true, true, false},
                      ThresholdCase{"beyond_capture", 0.51, true, true, false},
                      ThresholdCase{"within_capture", 0.49, false, true, true}),
    CaseName());

// B opens the arms; a target taken in the very first step is held all the same: they close.
TEST_F(CatchTracking, CaptureInTheFirstStepIsKept)
{
    carriageHalfDown();
    OBJHANDLE target = hoverAbove(0.3);
    pressCatch();
    for (int i = 0; i < 20; ++i) {
        stepFor(0.1);
        EXPECT_EQ(tower().arms_proc, 0) << "step " << i;
        EXPECT_EQ(catchPointVessel(), target) << "step " << i;
    }
    EXPECT_EQ(tower().catch_held, 1);
}

TEST_F(CatchTracking, SlowSinkRaisesTheCarriage)
{
    carriageHalfDown();
    OBJHANDLE lander = dropLander("Lander", fromPivot(0, 10, catchHeight() + 12), 3);
    pressCatch();
    const double dt = 0.02;
    for (int i = 0; i < 50; ++i) {
        steer(lander, 3);
        const double before = tower().carriage_proc;
        const double sink = sinkRate(lander);
        stepFor(dt);
        // The carriage comes up so that the target closes on it at 4 m/s.
        EXPECT_NEAR(tower().carriage_rate, (sink - 4) / carriage_travel_m, 1e-12);
        EXPECT_NEAR(tower().carriage_proc, before + dt * tower().carriage_rate, 1e-12);
    }
    EXPECT_LT(tower().carriage_proc, 0.5);
}

TEST_F(CatchTracking, FollowingRateGrowsAndWithoutATargetTheCarriageReturns)
{
    // A lander sinking fast just below the catch point: the rate grows toward its cap.
    carriageHalfDown();
    OBJHANDLE lander = dropLander("Lander", fromPivot(0, 10, catchHeight() - 8), 40);
    pressCatch();
    const double dt = 0.05;
    for (int i = 1; i <= 4; ++i) {
        const double before = tower().carriage_proc;
        stepFor(dt);
        EXPECT_NEAR(tower().carriage_rate, 0.1 * dt * i, 1e-12) << "step " << i;
        EXPECT_NEAR(tower().carriage_proc, before + dt * tower().carriage_rate, 1e-12);
    }
    // Gone: the carriage goes back up at its own speed.
    oapiDeleteVessel(lander);
    stepFor(dt);
    for (int i = 0; i < 4; ++i) {
        const double before = tower().carriage_proc;
        stepFor(dt);
        EXPECT_NEAR(tower().carriage_proc, before - 0.1 * dt, 1e-12);
    }
}

struct TravelEndCase : NamedCase {
    double lowered_s;   // the carriage's time on key 1 before the catch
    double target_dy_m; // grapple point above the catch point
    double sink_mps;
    double carriage; // where one step of a second leaves it
};

class CarriageTravel : public CatchTracking, public ::testing::WithParamInterface<TravelEndCase>
{
};

TEST_P(CarriageTravel, StaysWithinItsEndsWhileFollowing)
{
    const TravelEndCase &c = GetParam();
    if (c.lowered_s > 0)
        lowerCarriage(c.lowered_s);
    dropLander("Lander", fromPivot(0, 10, catchHeight() + c.target_dy_m), c.sink_mps);
    pressCatch();
    stepFor(1.0);
    EXPECT_EQ(tower().carriage_proc, c.carriage);
}

INSTANTIATE_TEST_SUITE_P(Catch, CarriageTravel,
                         // Near the bottom, a target falling fast carries it past 1; at the top,
                         // one sinking slowly would lift it above 0.
                         ::testing::Values(TravelEndCase{"held_at_the_bottom", 9.3, 15.6, 100, 1},
                                           TravelEndCase{"held_at_the_top", 0, -10, 0, 0}),
                         CaseName());

struct RefusalCase : NamedCase {
    bool refuse;
};

class CaptureRefusal : public CatchTracking, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(CaptureRefusal, CountsAsHeldEitherWay)
{
    carriageHalfDown();
    // 0.6 m above: the first step raises the carriage 0.4 m toward it, the second captures it
    // while the carriage rises, which ends the catch at once.
    OBJHANDLE target = hoverAbove(0.6);
    sim->setRefuseAttach(target, GetParam().refuse);
    pressCatch();
    stepFor(0.1);
    ASSERT_EQ(tower().catch_held, 0);
    stepFor(0.1);
    EXPECT_EQ(tower().catch_held, 1);
    EXPECT_EQ(catchPointVessel(), GetParam().refuse ? nullptr : target);
    EXPECT_EQ(tower().catch_enabled, 0);
    EXPECT_EQ(tower().carriage_status, 4);
    EXPECT_EQ(tower().slew_status, 6);
    EXPECT_EQ(tower().carriage_rate, 0);
    EXPECT_EQ(tower().capture_rate, 0);
}

INSTANTIATE_TEST_SUITE_P(Catch, CaptureRefusal,
                         ::testing::Values(RefusalCase{"accepted", false},
                                           RefusalCase{"refused", true}),
                         CaseName());

struct DeleteCase : NamedCase {
    bool catch_on_when_pressed;
    bool named = false; // the target by its name, not chosen automatically
};

class HeldVesselOnB : public CatchTracking, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(HeldVesselOnB, IsDeleted)
{
    carriageHalfDown();
    // Captured in the first step, before the carriage has a rate: the catch stays on. One
    // more step 0.6 m up, captured while rising: the catch ends.
    OBJHANDLE target = hoverAbove(GetParam().catch_on_when_pressed ? 0.3 : 0.6);
    if (GetParam().named) {
        standin::tapKey(*sim, OAPI_KEY_P);
        ASSERT_TRUE(standin::confirmInputBox(*sim, "Target"));
    }
    pressCatch();
    stepFor(0.1, 2);
    ASSERT_EQ(catchPointVessel(), target);
    ASSERT_EQ(tower().catch_enabled, GetParam().catch_on_when_pressed ? 1 : 0);
    pressCatch();
    EXPECT_EQ(tower().catch_held, 0);
    EXPECT_EQ(tower().catch_enabled, GetParam().catch_on_when_pressed ? 0 : 1);
    stepFor(0.1);
    EXPECT_FALSE(sim->isVessel(target));
    EXPECT_EQ(catchPointVessel(), nullptr);
    // The host deletes at the end of the step: in it the vessel was still on the arms, and
    // the catch took nothing that was going.
    EXPECT_EQ(tower().catch_held, 0);
}

INSTANTIATE_TEST_SUITE_P(Catch, HeldVesselOnB,
                         ::testing::Values(DeleteCase{"catch_mode_on", true},
                                           DeleteCase{"catch_mode_off", false},
                                           DeleteCase{"catch_mode_off_named", false, true}),
                         CaseName());

TEST_F(CatchTracking, NominalCatchAndRelease)
{
    const double dt = 0.02, sink = 8;
    OBJHANDLE lander = dropLander("Lander", fromPivot(20, 15, catch_top_m + 30), sink);
    pressCatch();

    bool followed = false, closing = false;
    double capture_time = -1, complete_time = -1;
    for (int i = 0; i < 2000 && complete_time < 0; ++i) {
        const double t = i * dt;
        if (tower().catch_held == 0)
            steer(lander, sink);
        else
            sim->setThrottle(lander, 0);
        const VECTOR3 grapple = pointInTower(lander, "ARM");
        const double dy = grapple.y - catchHeight();
        const double miss = distanceBetween(grapple, catchPointSeen());
        const double carriage = tower().carriage_proc, arms = tower().arms_proc;
        const int held = tower().catch_held;
        stepFor(dt);
        if (tower().catch_enabled == 0)
            complete_time = t;
        if (held)
            continue;
        const bool moved = tower().carriage_proc != carriage;
        EXPECT_EQ(moved, dy < 16) << "t=" << t << " dy=" << dy;
        followed = followed || moved;
        if (tower().arms_proc < arms) {
            EXPECT_LT(dy, 9) << "t=" << t;
            closing = true;
        } else if (arms == 1) {
            EXPECT_GE(dy, 9) << "t=" << t;
        }
        if (tower().catch_held) {
            EXPECT_LT(miss, 0.5 + 1e-3) << "t=" << t;
            capture_time = t;
            EXPECT_NEAR(tower().capture_rate, (sink - 4) / carriage_travel_m, 1e-3);
        } else {
            EXPECT_GT(miss, 0.5 - 1e-3) << "t=" << t;
        }
    }
    ASSERT_TRUE(followed);
    ASSERT_TRUE(closing);
    ASSERT_GE(capture_time, 0);
    ASSERT_GE(complete_time, 0);
    // The carriage slows to a stop in four seconds.
    EXPECT_NEAR(complete_time - capture_time, 4, 2 * dt);
    EXPECT_EQ(catchPointVessel(), lander);
    EXPECT_EQ(tower().catch_held, 1);
    EXPECT_EQ(tower().carriage_status, 4);
    EXPECT_EQ(tower().slew_status, 6);

    // Paused: the carriage stays where the catch left it, the vessel on the arms.
    const double parked = tower().carriage_proc;
    stepFor(dt, 50);
    EXPECT_EQ(tower().carriage_proc, parked);
    EXPECT_NEAR(distanceBetween(pointInTower(lander, "ARM"), catchPointSeen()), 0, 1e-3);

    // Opening the arms lets it go in the first step they stand past 0.3.
    standin::tapKey(*sim, OAPI_KEY_3);
    while (tower().catch_held == 1) {
        const double arms = tower().arms_proc;
        stepFor(dt);
        if (tower().catch_held == 1) {
            ASSERT_LE(tower().arms_proc, 0.3);
        }
        ASSERT_LE(arms, 0.3);
    }
    EXPECT_GT(tower().arms_proc, 0.3);
    EXPECT_EQ(catchPointVessel(), nullptr);
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(*sim, lander, info));
    EXPECT_EQ(info.parent, nullptr);
    // Let go in place, without a push.
    EXPECT_NEAR(distanceBetween(pointInTower(lander, "ARM"), catchPointSeen()), 0, 0.05);
    // Only the one step's fall after the release.
    EXPECT_NEAR(sinkRate(lander), 0, 12 * dt);
}

// Opening the arms lets the held vessel go; the catch does not take it back while it is still
// at the catch point, nor closes the arms after it, until the pilot closes them or it has
// been beyond the capture distance.
struct LetGoCase : NamedCase {
    bool pilot_closes; // key 4 right after the release
};

class LetGo : public CatchTracking, public ::testing::WithParamInterface<LetGoCase>
{
};

TEST_P(LetGo, IsNotTakenBackUntilTheArmsCloseOrItHasLeft)
{
    const double dt = 0.01;
    carriageHalfDown();
    // Captured in the first step, before the carriage has a rate: the catch stays on.
    OBJHANDLE target = hoverAbove(0.3);
    pressCatch();
    stepFor(dt, 20);
    ASSERT_EQ(catchPointVessel(), target);
    ASSERT_EQ(tower().catch_enabled, 1);

    standin::tapKey(*sim, OAPI_KEY_3);
    for (int i = 0; i < 200 && tower().catch_held == 1; ++i)
        stepFor(dt);
    ASSERT_EQ(tower().catch_held, 0);
    ASSERT_EQ(catchPointVessel(), nullptr);
    if (GetParam().pilot_closes) {
        standin::tapKey(*sim, OAPI_KEY_4);
        for (int i = 0; i < 20 && tower().catch_held == 0; ++i)
            stepFor(dt);
        EXPECT_LE(tower().arms_proc, 0.3);
        EXPECT_EQ(tower().catch_held, 1);
        EXPECT_EQ(catchPointVessel(), target);
        return;
    }
    bool left = false;
    for (int i = 0; i < 300 && !left; ++i) {
        const double miss = distanceBetween(pointInTower(target, "ARM"), catchPointSeen());
        stepFor(dt);
        left = miss >= 0.5;
        if (!left) {
            ASSERT_EQ(tower().catch_held, 0) << "step " << i << ", " << miss << " m off";
            ASSERT_NE(tower().arms_status, 3) << "step " << i;
        }
    }
    ASSERT_TRUE(left);
    // Beyond the capture distance it is a target like any other: the arms close after it.
    stepFor(dt);
    EXPECT_EQ(tower().arms_status, 3);
}

INSTANTIATE_TEST_SUITE_P(Catch, LetGo,
                         ::testing::Values(LetGoCase{"left_alone", false},
                                           LetGoCase{"pilot_closes_the_arms", true}),
                         CaseName());

// A catch saved while the carriage slows with the vessel on the arms flies on after loading:
// the held vessel stays on the arms and the slow-down runs out from the saved rate.
TEST_F(CatchTracking, SavedWhileSlowingFliesOnAfterLoading)
{
    const double dt = 0.02, sink = 8;
    OBJHANDLE lander = dropLander("Lander", fromPivot(20, 15, catch_top_m + 30), sink);
    pressCatch();
    for (int i = 0; i < 2000 && tower().catch_held == 0; ++i) {
        steer(lander, sink);
        stepFor(dt);
    }
    ASSERT_EQ(catchPointVessel(), lander);
    sim->setThrottle(lander, 0);
    stepFor(dt, 50);
    ASSERT_EQ(tower().catch_enabled, 1);
    const double reach = tower().arm_reach, slew = tower().slew_proc;
    const VECTOR3 grapple = pointInTower(lander, "ARM");
    std::string error;
    ASSERT_TRUE(sim->saveScenario(folder.root() + "/Scenarios/slowing.scn", &error)) << error;

    newWorld();
    ASSERT_TRUE(sim->loadScenario(folder.root() + "/Scenarios/slowing.scn", &error)) << error;
    tower_h = sim->vesselByName("Tower");
    lander = sim->vesselByName("Lander");
    ASSERT_EQ(catchPointVessel(), lander);
    const double rate = tower().carriage_rate;
    ASSERT_GT(rate, 0);
    // The vessel is back on the arms where it was saved, before the first step, as near as
    // states saved to three decimals put it (5 cm of carriage travel).
    EXPECT_NEAR(distanceBetween(pointInTower(lander, "ARM"), grapple), 0, 0.07);

    double complete_time = -1;
    for (int i = 0; i < 500 && complete_time < 0; ++i) {
        const double before = tower().carriage_rate, carriage = tower().carriage_proc;
        const VECTOR3 at = pointInTower(lander, "ARM");
        stepFor(dt);
        EXPECT_NEAR(tower().arm_reach, reach, 1e-3) << "step " << i;
        EXPECT_NEAR(tower().slew_proc, slew, 1e-3) << "step " << i;
        // The vessel rides down with the carriage and nowhere else.
        const double drop = carriage_travel_m * (tower().carriage_proc - carriage);
        EXPECT_NEAR(distanceBetween(pointInTower(lander, "ARM"), at), drop, 1e-3) << "step " << i;
        if (tower().catch_enabled == 0)
            complete_time = (i + 1) * dt;
        else
            EXPECT_NEAR(tower().carriage_rate, before - 0.25 * dt * rate, 1e-9) << "step " << i;
    }
    // The slow-down runs out in four seconds from the saved rate.
    EXPECT_NEAR(complete_time, 4, 2 * dt);
    EXPECT_EQ(catchPointVessel(), lander);
    EXPECT_EQ(tower().catch_held, 1);
    EXPECT_EQ(tower().carriage_status, 4);
}

} // namespace
} // namespace vardon_test

// Vessels deleted by someone else while the tower works with them: on the mount, tracked, held
// on the arms, and the tower itself with vessels on it or its box open. The tower carries on
// without them, and what it held flies free.
#include "Finite.h"
#include "OperationsWorld.h"
#include "standin/Visuals.h"

namespace vardon_test
{
namespace
{
constexpr double step_s = 0.1;
// Frames flown after a deletion.
constexpr int frames_after = 50;

class DeletedVessel : public OperationsTest
{
protected:
    // A launcher on the mount, held: put there after a first step has found the mount empty.
    OBJHANDLE mountRocket()
    {
        stepFor(step_s);
        OBJHANDLE rocket = mountLauncher();
        stepFor(step_s);
        EXPECT_EQ(tower().launch_status, 1);
        return rocket;
    }

    double catchHeight() const { return catch_top_m - 100 * tower().carriage_proc; }

    // A target hovering dy above the catch point, where the arms point now.
    OBJHANDLE hoverAbove(const std::string &name, double dy)
    {
        return hoverAt(name, fromPivot(0, tower().arm_reach, catchHeight() + dy));
    }

    // A target caught on the arms, the catch over: the carriage half down first, so that it
    // rises to meet the target and the catch ends in the step of the capture.
    OBJHANDLE catchOne(const std::string &name)
    {
        lowerCarriage(5);
        OBJHANDLE target = hoverAbove(name, 0.6);
        pressCatch();
        stepFor(step_s, 2);
        EXPECT_EQ(catchPointVessel(), target);
        EXPECT_EQ(tower().catch_held, 1);
        EXPECT_EQ(tower().catch_enabled, 0);
        return target;
    }

    void deleteAndFly(OBJHANDLE h)
    {
        ASSERT_TRUE(oapiDeleteVessel(h));
        stepFor(step_s, frames_after);
        EXPECT_FALSE(sim->isVessel(h));
    }

    // A vessel the tower let go of: free of any parent, at a finite place.
    void expectFree(OBJHANDLE h)
    {
        standin::VesselInfo info;
        ASSERT_TRUE(standin::vesselInfo(*sim, h, info));
        EXPECT_EQ(info.parent, nullptr);
        EXPECT_TRUE(isFinite(info.global_pos));
    }
};

TEST_F(DeletedVessel, LauncherOnTheMountEndsTheHold)
{
    const OBJHANDLE rocket = mountRocket();
    standin::tapKey(*sim, OAPI_KEY_V);
    stepFor(step_s);
    ASSERT_EQ(tower().vent_level, 1);
    deleteAndFly(rocket);
    EXPECT_EQ(mountedVessel(), nullptr);
    EXPECT_EQ(tower().launch_status, 0);
    EXPECT_EQ(tower().plume_level, 0);
    EXPECT_EQ(tower().vent_level, 0);
    EXPECT_EQ(tower().venting_off, 1);
}

TEST_F(DeletedVessel, TrackedTargetTurnsTheArmsBackToWaiting)
{
    const OBJHANDLE target = hoverAt("Target", fromPivot(30, 20, catch_top_m + 40));
    pressCatch();
    stepFor(step_s, 10);
    ASSERT_GT(tower().slew_proc, 0.5);
    const double slew = tower().slew_proc;
    deleteAndFly(target);
    // Waiting for another: the catch stays on, the slew back at the centre, the arms open.
    EXPECT_EQ(tower().catch_enabled, 1);
    EXPECT_LT(tower().slew_proc, slew);
    EXPECT_EQ(tower().arms_status, 2);
}

TEST_F(DeletedVessel, HeldVesselLeavesTheArmsEmptyAndTheNextCatchWorks)
{
    deleteAndFly(catchOne("First"));
    EXPECT_EQ(catchPointVessel(), nullptr);
    // The tower cannot tell this from a refused capture; B starts afresh, B again ends it.
    pressCatch();
    EXPECT_EQ(tower().catch_held, 0);
    stepFor(step_s);
    pressCatch();
    standin::tapKey(*sim, OAPI_KEY_4);
    // Closed, and the carriage back at the top.
    for (int i = 0; i < 1000 && (tower().arms_status != 0 || tower().carriage_status != 0); ++i)
        stepFor(step_s);
    ASSERT_EQ(tower().arms_proc, 0);
    ASSERT_EQ(tower().carriage_proc, 0);
    catchOne("Second");
}

TEST_F(DeletedVessel, TowerLetsGoOfWhatItHolds)
{
    const OBJHANDLE rocket = mountRocket();
    const OBJHANDLE caught = catchOne("Caught");
    deleteAndFly(tower_h);
    expectFree(rocket);
    expectFree(caught);
}

TEST_F(DeletedVessel, TowerWithItsBoxOpenLeavesTheBoxHarmless)
{
    createVessel("Rocket", "Rocket", launcherClass(craft_mass_kg, 0), startAt(_V(60, 0, 60)));
    standin::tapKey(*sim, OAPI_KEY_N);
    ASSERT_TRUE(standin::inputBox(*sim).open);
    deleteAndFly(tower_h);
    // The box reaches whichever vessel has the focus now; nothing there holds a mount.
    standin::confirmInputBox(*sim, "Rocket");
    standin::tapKey(*sim, OAPI_KEY_P);
    standin::confirmInputBox(*sim, "Anything");
    stepFor(step_s, frames_after);
    EXPECT_EQ(oapiGetVesselCount(), 1u);
}

} // namespace
} // namespace vardon_test

// The catch routine, run every step while the catch mode is on: aim the arms at the target,
// let the carriage ride its descent, close the arms and take it at the catch point.
#include "mechanisms/SlewCentring.h"
#include "module/StatusCodes.h"
#include "module/vardon.h"
#include "operations/CatchGeometry.h"
#include "operations/CatchTargetChoice.h"

#include <algorithm>
#include <cmath>

namespace
{
// Distances of the target point from the catch point, metres: height above it at which the
// carriage starts to follow and the arms close; distance that makes a capture.
constexpr double follow_height_m = 16.0;
constexpr double close_height_m = 9.0;
constexpr double capture_distance_m = 0.5;
// Speed at which the target point closes on the catch point, m/s.
constexpr double closing_speed_mps = 4.0;
// Growth of carriage_rate while tracking, state units per second per second.
constexpr double rate_growth_per_s2 = 0.1;
// After a capture carriage_rate falls by this share of capture_rate per second.
constexpr double slowdown_per_s = 0.25;
// Carriage back to the top, state units per second.
constexpr double carriage_return_per_s = 0.1;

void ShowCarriage(vardon &t)
{
    t.ShowAnimation(t.anim_carriage, t.carriage_proc);
    t.ShowAnimation(t.anim_carriage_cable, t.carriage_proc);
}

// Moves slew_proc toward goal by at most one step's travel, without passing it. (std::min and
// std::max stand in parentheses here and below: windows.h makes both names macros.)
void SlewToward(vardon &t, double goal)
{
    const double travel = slew_rate_per_s * t.step_dt;
    if (t.slew_proc < goal)
        t.slew_proc = (std::min)(t.slew_proc + travel, goal);
    else if (t.slew_proc > goal)
        t.slew_proc = (std::max)(t.slew_proc - travel, goal);
    t.ShowAnimation(t.anim_slew, t.slew_proc);
}

// Nothing to catch: carriage back to the top, slew to the centre, arms open. A vessel already
// held keeps everything where it is.
void WaitForTarget(vardon &t)
{
    if (t.catch_held == 1)
        return;
    if (t.carriage_proc > 0)
        t.carriage_proc = (std::max)(t.carriage_proc - carriage_return_per_s * t.step_dt, 0.0);
    ShowCarriage(t);

    if (StepSlewTowardCentre(t.slew_proc, slew_rate_per_s * t.step_dt))
        t.slew_status = actuator_at_rest;
    t.ShowAnimation(t.anim_slew, t.slew_proc);

    t.arms_status = actuator_moving_out;
}

// Returns true when the slow-down after a capture has run out in this step.
bool UpdateCarriageRate(vardon &t, double descent_mps)
{
    if (t.catch_held == 0) {
        const double matched = (descent_mps - closing_speed_mps) / rig::carriage_travel_m;
        t.carriage_rate = (std::min)(t.carriage_rate + rate_growth_per_s2 * t.step_dt, matched);
        t.capture_rate = t.carriage_rate;
        return false;
    }
    t.carriage_rate -= slowdown_per_s * t.step_dt * t.capture_rate;
    if (t.carriage_rate < 0) {
        t.carriage_rate = 0;
        t.capture_rate = 0;
        return true;
    }
    return false;
}

void FollowTarget(vardon &t, const CatchTarget &target)
{
    // A vessel on the arms is where the arms are: its own place, which the host may not have
    // caught up with yet (a scenario just loaded), never moves them.
    const bool on_arms = target.vessel == t.GetAttachmentStatus(t.catch_attach);
    // The vessel the pilot just let go of is not taken back until the arms close again or it
    // has been beyond the capture distance, and the arms are not closed after it.
    const bool let_go = target.vessel == t.released_vessel;

    // Every test of this step measures from where the carriage stood at its start.
    const VECTOR3 p =
        on_arms ? CatchPoint(t.slew_proc, t.arm_reach, t.carriage_proc) : target.point;
    const double dx = p.x - fixed_points::arm_pivot.x;
    const double dy = p.y - CatchPointHeight(t.carriage_proc);
    const double dz = p.z - fixed_points::arm_pivot.z;
    // So is the close command: a target taken in this very step closes the arms too, or arms
    // still opening from key B would let it go again.
    const bool held_at_start = t.catch_held == 1;

    if (!on_arms) {
        const double bearing = std::atan2(dx, dz);
        SlewToward(t, std::clamp(bearing / catch_geometry::slew_span_rad + slew_centre, 0.0, 1.0));
        t.arm_reach = std::clamp(std::sqrt(dx * dx + dz * dz), catch_geometry::min_reach_m,
                                 catch_geometry::max_reach_m);
    }

    const VECTOR3 c = CatchPoint(t.slew_proc, t.arm_reach, t.carriage_proc);
    const bool within_capture = length(p - c) < capture_distance_m;
    if (let_go && !within_capture)
        t.released_vessel = nullptr;
    if (within_capture && !let_go) {
        // A refused attachment still counts as held: the slow-down runs either way.
        if (t.catch_held == 0 && !on_arms)
            t.AttachChild(target.vessel, t.catch_attach, target.grapple);
        t.catch_held = 1;
    }

    const bool complete = UpdateCarriageRate(t, target.descent_mps);

    if (dy < follow_height_m) {
        // Held in [0, 1] both ways: a negative rate at the top must not lift the catch
        // point above the carriage's travel.
        t.carriage_proc = std::clamp(t.carriage_proc + t.step_dt * t.carriage_rate, 0.0, 1.0);
    }
    ShowCarriage(t);

    if (dy < close_height_m && !held_at_start && !let_go)
        t.arms_status = actuator_moving_back;

    if (complete) {
        t.carriage_status = carriage_paused;
        t.carriage_rate = 0;
        t.slew_status = slew_paused;
        t.catch_enabled = catch_off;
    }
}
} // namespace

void vardon::TrackCatchTarget()
{
    CatchTarget target;
    if (ChooseCatchTarget(*this, target) && target.descent_mps >= 0)
        FollowTarget(*this, target);
    else
        WaitForTarget(*this);
}

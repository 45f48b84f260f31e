// The state a tower starts from, before a scenario overwrites it.
#include "mechanisms/FixedPoints.h"
#include "mechanisms/SlewCentring.h"
#include "module/vardon.h"

#include <cstring>

namespace
{
// Animation states, 0..1.
constexpr double qda_mate_engaged = 1;
// Until post-creation works out the real value, m/s^2.
constexpr double gravity_before_post_creation = 9.9;
// Horizontal distance from the arm pivot to the catch point, m.
constexpr double arm_reach_default = 10;
// The drive cylinder's lever until post-creation measures it, m.
const VECTOR3 qda_ram_lever_default = {{1, 0, 0}};
// Name that lets the catch routine choose its target.
const char catch_target_default[] = "AUTO";

// Beacon positions on the tower top, m.
const VECTOR3 beacon_pos_default[VARDON_BEACON_COUNT] = {
    fixed_points::At(mesh_layout::point::beacon[0]),
    fixed_points::At(mesh_layout::point::beacon[1]),
    fixed_points::At(mesh_layout::point::beacon[2]),
    fixed_points::At(mesh_layout::point::beacon[3]),
};
} // namespace

void vardon::SetDefaults()
{
    step_dt = 0;
    lights_off = 0;
    venting_off = 0;
    launch_status = 0;
    catch_enabled = 0;
    catch_held = 0;
    slew_status = 0;
    arms_status = 0;
    carriage_status = 0;
    qda_status = 0;
    claw_status = 0;
    slew_proc = slew_centre;
    arms_proc = 0;
    carriage_proc = 0;
    qda_proc = 0;
    cable_proc = 0;
    claw_proc = 0;
    qda_mate_proc = qda_mate_engaged;
    claw_link_a_proc = 0;
    claw_link_b_proc = 0;
    qda_ram_swing_proc = 0;
    qda_ram_stroke_proc = 0;
    vent_level = 0;
    launch_timer = 0;
    local_gravity = gravity_before_post_creation;
    puff_level = 0;
    puff_timer = 0;
    puff_bias = 0;
    plume_level = 0;
    carriage_rate = 0;
    arm_reach = arm_reach_default;
    capture_rate = 0;
    deleted_vessel = nullptr;
    held_on_arms = false;
    released_vessel = nullptr;
    for (int i = 0; i < VARDON_BEACON_COUNT; ++i)
        beacon_pos[i] = beacon_pos_default[i];
    static_assert(sizeof catch_target_default <= sizeof catch_target, "default name fits");
    std::memcpy(catch_target, catch_target_default, sizeof catch_target_default);
    claw_span_rest = 0;
    claw_link_a_len = 0;
    claw_link_b_len = 0;
    claw_knee_rest = 0;
    claw_link_b_rest = 0;
    claw_link_a_rest = 0;
    qda_ram_lever = qda_ram_lever_default;
    qda_ram_rest_len = 0;
    claw_linkage_memo.Forget();
    qda_cylinder_memo.Forget();
    catch_target_miss.Forget();
}

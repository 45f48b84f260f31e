// The animation rig: which mesh groups move with which mechanism, and how.
#include "mechanisms/Rig.h"
#include "mechanisms/FixedPoints.h"
#include "mechanisms/Transforms.h"
#include "module/vardon.h"

#include <cmath>
#include <cstddef>

namespace
{
using namespace fixed_points;

// The tower's one mesh, added after the rig.
constexpr UINT tower_mesh = 0;

// Mesh groups of each component.
namespace g = mesh_layout::group;
// The host's transforms take a plain pointer to their group list and keep it instead of copying
// the groups, so these lists are not const and have static storage. All towers share them, so
// nothing may change them at run time.
UINT carriage_groups[] = {g::carriage};
UINT cable_groups[] = {g::carriage_cable};
UINT first_arm_groups[] = {g::arm_left};
UINT second_arm_groups[] = {g::arm_right};
UINT qda_swing_groups[] = {g::qda_rail, g::qda_boom, g::qda_knuckle, g::qda_lever, g::qda_head};
// Left out of the swing's list on purpose: these groups hang on the swing as a child component and
// inherit its turn. Listed in both, they would be turned twice.
UINT qda_retraction_groups[] = {g::qda_hood, g::qda_umbilical_plate};
UINT qda_mate_tilt_groups[] = {g::qda_mate_lid};
UINT qda_mate_push_groups[] = {g::qda_mate_carrier, g::qda_mate_plate, g::qda_mate_hoses};
UINT claw_groups[] = {g::claw};
UINT claw_link_a_plus_groups[] = {g::claw_link_a_plus_x};
// The knee pin and the eye ride with link b, so link a's end has to be brought to them by the
// solved angles.
UINT claw_link_b_plus_groups[] = {g::claw_link_b_plus_x, g::claw_knee_pin_plus_x,
                                  g::claw_link_b_eye_plus_x};
UINT claw_link_a_minus_groups[] = {g::claw_link_a_minus_x};
UINT claw_link_b_minus_groups[] = {g::claw_link_b_minus_x, g::claw_knee_pin_minus_x,
                                   g::claw_link_b_eye_minus_x};
UINT qda_ram_swing_groups[] = {g::qda_ram_barrel};
UINT qda_ram_stroke_groups[] = {g::qda_ram_rod};
// The slew carries the arms only; it moves no group of its own. Its list is empty but not
// null: the simulator turns the whole mesh with a transform whose list is null.
UINT slew_groups[1] = {};
// Given by hand because an array needs at least one element: Count would return 1 and the slew
// would then turn mesh group 0.
constexpr UINT slew_group_count = 0;

// Slots of the owned transforms.
enum Part {
    // These index anim_parts, which the destructor walks to delete every transform. A new
    // transform needs its own slot here, since sharing one would lose the earlier pointer.
    part_slew,
    part_first_arm,
    part_second_arm,
    part_carriage,
    part_cable,
    part_qda_swing,
    part_qda_retraction,
    part_qda_mate_tilt,
    part_qda_mate_push,
    part_claw,
    part_claw_link_a_plus,
    part_claw_link_b_plus,
    part_claw_link_a_minus,
    part_claw_link_b_minus,
    part_qda_ram_swing,
    part_qda_ram_stroke,
    part_count
};
static_assert(part_count == VARDON_TRANSFORM_COUNT, "one slot per transform");

// Components that later components hang on.
enum Parent {
    // These index anim_parent, which holds component handles from the host. Unlike the transforms,
    // the destructor does not delete them.
    parent_carriage,
    parent_slew,
    parent_qda_swing,
    parent_claw,
    parent_qda_ram_swing,
    parent_count
};
static_assert(parent_count == VARDON_PARENT_COUNT, "one slot per parent");

const VECTOR3 vertical = {{0, 1, 0}};
const VECTOR3 lateral = {{1, 0, 0}};

// Geometry, m and degrees.
const VECTOR3 carriage_shift = {{0, -rig::carriage_travel_m, 0}};
// The point the stretch leaves in place. A cable point at height y goes to top + (y - top) *
// stretch, so the upper end stays put and the lower end moves; x and z are scaled by 1 and keep
// the cable's thickness.
const VECTOR3 cable_ref = {{0, mesh_layout::travel::cable_top_m, 0}};
const VECTOR3 cable_scale = {{1, mesh_layout::travel::cable_stretch, 1}};
// Per arm: the two turn opposite ways, so at state 1 they stand 60 degrees further apart than
// modelled, and at 0.5 30 degrees.
constexpr double arm_opening_deg = 30;
const VECTOR3 qda_retraction_shift = {{0, 0, -mesh_layout::travel::qda_retraction_m}};
const VECTOR3 qda_mate_tilt_ref = At(mesh_layout::point::qda_mate_tilt_ref);
constexpr double qda_mate_tilt_deg = mesh_layout::travel::qda_mate_tilt_deg;
const VECTOR3 qda_mate_push_shift = {{0, 0, mesh_layout::travel::qda_mate_push_m}};
const VECTOR3 claw_shift = {{0, 0, -rig::claw_stroke_m}};
const VECTOR3 qda_ram_stroke_shift = {{-rig::qda_ram_travel_m, 0, 0}};
// Held in single precision by the host's rotation.
constexpr float full_turn = 6.2831855f;

// Initial states: the state at which the mesh shows each part as modelled.
constexpr double modelled_at_zero = 0;
// Must agree with slew_centre, the default slew state; otherwise the arms would appear turned when
// centred. States 0 and 1 then lie half the slew range to either side.
constexpr double slew_modelled = 0.5;

// Where in an animation's state range a component moves.
struct Range {
    double from, to;
};
constexpr Range whole = {0, 1};
// The QDA first retracts, then swings.
constexpr Range qda_retraction_range = {0, 0.025};
// Starts where the retraction ends, so the motions neither overlap nor pause. At state 0.0125 the
// retraction is half done and the swing has not begun; at 0.5 the swing has done (0.5 - 0.025) /
// 0.975, about 49 percent.
constexpr Range qda_swing_range = {0.025, 1};
// The QDA mate tilts, then pushes; below the tilt it stays as modelled.
constexpr Range qda_mate_tilt_range = {0.8, 0.9};
// At state 0.85 the lid is half tilted and the push has not begun; at 0.95 the tilt is complete
// and the push half done.
constexpr Range qda_mate_push_range = {0.9, 1};

float Radians(double deg)
{
    return static_cast<float>(deg * rig::rad_per_deg);
}

// Takes the length from the array's type, so a count follows its list when groups are added, and
// passing a bare pointer does not compile.
template <std::size_t N> UINT Count(const UINT (&)[N])
{
    return static_cast<UINT>(N);
}
} // namespace

// Builds each animation in the same way: create it, store a new transform in its slot, then attach
// that as a component. A parent must be attached before its children, which need its handle. Run
// it once per tower, as a second run would overwrite the owned pointers without freeing them. The
// closing NaN fill works because NaN equals nothing, so ShowAnimation's comparison cannot skip the
// first state.
void vardon::DefineAnimations()
{
    MGROUP_TRANSFORM **part = anim_parts;
    ANIMATIONCOMPONENT_HANDLE *parent = anim_parent;

    anim_carriage = CreateAnimation(modelled_at_zero);
    part[part_carriage] =
        new TranslateTransform(tower_mesh, carriage_groups, Count(carriage_groups), carriage_shift);
    parent[parent_carriage] =
        AddAnimationComponent(anim_carriage, whole.from, whole.to, part[part_carriage]);

    // Has no parent: hung on the carriage, the cable's top would sink with it.
    anim_carriage_cable = CreateAnimation(modelled_at_zero);
    part[part_cable] =
        new ScaleTransform(tower_mesh, cable_groups, Count(cable_groups), cable_ref, cable_scale);
    AddAnimationComponent(anim_carriage_cable, whole.from, whole.to, part[part_cable]);

    anim_slew = CreateAnimation(slew_modelled);
    // Exists to pass its turn on to both arms. Being a child of the carriage, it also takes them
    // down, pivot included.
    part[part_slew] = new RotateTransform(tower_mesh, slew_groups, slew_group_count, arm_pivot,
                                          vertical, Radians(rig::slew_range_deg));
    parent[parent_slew] = AddAnimationComponent(anim_slew, whole.from, whole.to, part[part_slew],
                                                parent[parent_carriage]);

    anim_arms = CreateAnimation(modelled_at_zero);
    part[part_first_arm] =
        new RotateTransform(tower_mesh, first_arm_groups, Count(first_arm_groups), arm_pivot,
                            vertical, Radians(-arm_opening_deg));
    AddAnimationComponent(anim_arms, whole.from, whole.to, part[part_first_arm],
                          parent[parent_slew]);
    part[part_second_arm] =
        new RotateTransform(tower_mesh, second_arm_groups, Count(second_arm_groups), arm_pivot,
                            vertical, Radians(arm_opening_deg));
    AddAnimationComponent(anim_arms, whole.from, whole.to, part[part_second_arm],
                          parent[parent_slew]);

    anim_qda = CreateAnimation(modelled_at_zero);
    part[part_qda_swing] =
        new RotateTransform(tower_mesh, qda_swing_groups, Count(qda_swing_groups), qda_pivot,
                            vertical, Radians(rig::qda_swing_deg));
    parent[parent_qda_swing] = AddAnimationComponent(anim_qda, qda_swing_range.from,
                                                     qda_swing_range.to, part[part_qda_swing]);
    // The shift is given in the mesh as modelled; the parent's turn carries its direction round
    // with the QDA.
    part[part_qda_retraction] = new TranslateTransform(
        tower_mesh, qda_retraction_groups, Count(qda_retraction_groups), qda_retraction_shift);
    AddAnimationComponent(anim_qda, qda_retraction_range.from, qda_retraction_range.to,
                          part[part_qda_retraction], parent[parent_qda_swing]);

    anim_qda_mate = CreateAnimation(modelled_at_zero);
    part[part_qda_mate_tilt] =
        new RotateTransform(tower_mesh, qda_mate_tilt_groups, Count(qda_mate_tilt_groups),
                            qda_mate_tilt_ref, lateral, Radians(qda_mate_tilt_deg));
    AddAnimationComponent(anim_qda_mate, qda_mate_tilt_range.from, qda_mate_tilt_range.to,
                          part[part_qda_mate_tilt]);
    part[part_qda_mate_push] = new TranslateTransform(
        tower_mesh, qda_mate_push_groups, Count(qda_mate_push_groups), qda_mate_push_shift);
    AddAnimationComponent(anim_qda_mate, qda_mate_push_range.from, qda_mate_push_range.to,
                          part[part_qda_mate_push]);

    anim_claw = CreateAnimation(modelled_at_zero);
    // Hung on the swing, so the claw slides along the QDA at whatever angle it stands.
    part[part_claw] =
        new TranslateTransform(tower_mesh, claw_groups, Count(claw_groups), claw_shift);
    parent[parent_claw] = AddAnimationComponent(anim_claw, whole.from, whole.to, part[part_claw],
                                                parent[parent_qda_swing]);

    // Each pair of links turns by its state times a full circle; the -x side mirrors the +x.
    anim_claw_link_a = CreateAnimation(modelled_at_zero);
    anim_claw_link_b = CreateAnimation(modelled_at_zero);
    // Link a's pivot travels with the claw, while link b's stays on the QDA. Nothing in the rig
    // joins them at the knee, so both states must be solved together for the claw's position. At
    // state 0.05 a link has turned 18 degrees, a and b in opposite senses.
    part[part_claw_link_a_plus] =
        new RotateTransform(tower_mesh, claw_link_a_plus_groups, Count(claw_link_a_plus_groups),
                            claw_link_a_pivot, vertical, full_turn);
    AddAnimationComponent(anim_claw_link_a, whole.from, whole.to, part[part_claw_link_a_plus],
                          parent[parent_claw]);
    part[part_claw_link_b_plus] =
        new RotateTransform(tower_mesh, claw_link_b_plus_groups, Count(claw_link_b_plus_groups),
                            claw_link_b_pivot, vertical, -full_turn);
    AddAnimationComponent(anim_claw_link_b, whole.from, whole.to, part[part_claw_link_b_plus],
                          parent[parent_qda_swing]);
    part[part_claw_link_a_minus] =
        new RotateTransform(tower_mesh, claw_link_a_minus_groups, Count(claw_link_a_minus_groups),
                            Mirrored(claw_link_a_pivot), vertical, -full_turn);
    AddAnimationComponent(anim_claw_link_a, whole.from, whole.to, part[part_claw_link_a_minus],
                          parent[parent_claw]);
    part[part_claw_link_b_minus] =
        new RotateTransform(tower_mesh, claw_link_b_minus_groups, Count(claw_link_b_minus_groups),
                            Mirrored(claw_link_b_pivot), vertical, full_turn);
    AddAnimationComponent(anim_claw_link_b, whole.from, whole.to, part[part_claw_link_b_minus],
                          parent[parent_qda_swing]);

    anim_qda_ram_swing = CreateAnimation(modelled_at_zero);
    // State 1 is a full circle, which lets a state in 0..1 express either direction.
    // SolveQdaCylinderPose adds a turn to negative angles: -9 degrees becomes 351 / 360 = 0.975.
    // Its angle comes from asin, so states between 0.25 and 0.75 do not occur.
    part[part_qda_ram_swing] =
        new RotateTransform(tower_mesh, qda_ram_swing_groups, Count(qda_ram_swing_groups),
                            qda_ram_base, vertical, -full_turn);
    parent[parent_qda_ram_swing] =
        AddAnimationComponent(anim_qda_ram_swing, whole.from, whole.to, part[part_qda_ram_swing]);

    anim_qda_ram_stroke = CreateAnimation(modelled_at_zero);
    // As a child of the barrel's turn, the rod slides along the barrel's own axis. The solve
    // divides by the same travel: a cylinder shorter than at rest by half of it gives state 0.5.
    part[part_qda_ram_stroke] = new TranslateTransform(
        tower_mesh, qda_ram_stroke_groups, Count(qda_ram_stroke_groups), qda_ram_stroke_shift);
    AddAnimationComponent(anim_qda_ram_stroke, whole.from, whole.to, part[part_qda_ram_stroke],
                          parent[parent_qda_ram_swing]);

    // Nothing handed over yet: the first state of each goes to the host whatever it is.
    for (double &shown : anim_shown)
        shown = std::nan("");
}

// The tower mesh "quellin/vardon" as the module relies on it: which group is which part, where
// the moving parts hinge and how far they travel, where the lamps and points sit (tower frame,
// metres, y up). The mesh generator builds the mesh from these same figures, so the two cannot
// part. Plain numbers only: this header is read by the module against every SDK and by the
// generator, which knows no SDK.
#ifndef VARDON_MECHANISMS_MESHLAYOUT_H
#define VARDON_MECHANISMS_MESHLAYOUT_H

namespace mesh_layout
{
struct Point {
    double x, y, z;
};

// Group numbers. The animations name groups by these numbers, so they are fixed: a part may
// change shape, never its number.
namespace group
{
// Catch arms (turn about the arm pivot with the slew, ride with the carriage).
constexpr unsigned arm_right = 0; // second arm: opens toward +x
constexpr unsigned arm_left = 1;  // first arm: opens toward -x
// QDA retraction (slides back before the QDA swings).
constexpr unsigned qda_hood = 2;
constexpr unsigned qda_umbilical_plate = 37;
// Tower lattice and its fittings (static but for the carriage and its cable).
constexpr unsigned tower_legs = 3;
constexpr unsigned carriage_cable = 4;
constexpr unsigned tower_girts = 5;
constexpr unsigned tower_braces = 6;
constexpr unsigned tower_roof = 7;
constexpr unsigned beacon_lamps = 8;
constexpr unsigned carriage = 9;
// QDA drive cylinder.
constexpr unsigned qda_ram_rod = 10;
constexpr unsigned qda_ram_barrel = 11;
constexpr unsigned carriage_rails = 12;
constexpr unsigned cable_head = 13;
// Launch mount and site (static).
constexpr unsigned mount_table = 14;
constexpr unsigned mount_legs = 15;
constexpr unsigned pad = 16;
constexpr unsigned flame_trench = 17;
constexpr unsigned tower_footing = 18;
constexpr unsigned qda_hinge = 19;
constexpr unsigned qda_ram_mount = 20;
constexpr unsigned qda_mate_lid_posts = 21;
constexpr unsigned tower_platforms = 22;
// QDA claw and its two pairs of links (b hinged on the QDA, a on the claw).
constexpr unsigned claw = 23;
constexpr unsigned claw_link_a_minus_x = 24;
constexpr unsigned claw_link_b_minus_x = 25;
constexpr unsigned claw_link_a_plus_x = 26;
constexpr unsigned claw_link_b_plus_x = 27;
// QDA swing.
constexpr unsigned qda_rail = 28;
constexpr unsigned qda_boom = 29;
constexpr unsigned qda_knuckle = 30;
constexpr unsigned qda_lever = 31;
constexpr unsigned qda_head = 32;
// QDA mate on the mount: a carrier with plate and hoses that pushes in, under a lid that tilts.
constexpr unsigned qda_mate_carrier = 33;
constexpr unsigned qda_mate_housing = 34;
constexpr unsigned qda_mate_lid = 35;
constexpr unsigned qda_mate_plate = 36;
constexpr unsigned claw_knee_pin_plus_x = 38;
constexpr unsigned claw_knee_pin_minus_x = 39;
constexpr unsigned claw_link_b_eye_plus_x = 40;
constexpr unsigned claw_link_b_eye_minus_x = 41;
// Floodlights beside the pad (static).
constexpr unsigned floodlight_masts = 42;
constexpr unsigned floodlight_lamps = 43;
constexpr unsigned qda_mate_hoses = 44;

constexpr unsigned count = 45;
} // namespace group

// Hinges, joints and fittings. The mechanisms turn about these points; the mesh is built so
// that each part's hinge lies exactly on them. The hinges lie in the plane y = 0 and turn
// about vertical axes, but for the QDA mate's lid.
namespace point
{
// Vertical axis the arm assembly slews about and both arms open about.
constexpr Point arm_pivot = {-0.024, 0, -16.357};
// The launcher stands on the mount's table here.
constexpr Point mount = {0, 21.7, 0};
// The QDA's swing axis.
constexpr Point qda_pivot = {6.52, 0, -36.883};
// The drive cylinder's hinge on the tower, the rod end as modelled, and the point of the QDA
// that holds the rod end with the QDA engaged.
constexpr Point qda_ram_base = {1.347, 0, -40.435};
constexpr Point qda_ram_tip_rest = {9.394, 0, -40.435};
constexpr Point qda_ram_anchor = {9.034, 0, -39.796};
// The claw linkage, +x side: link a's hinge on the claw (claw engaged), link b's hinge on the
// QDA, and the knee where they join. The -x side is its mirror image in x.
constexpr Point claw_link_a_pivot = {1.984, 0, -10.782};
constexpr Point claw_link_b_pivot = {1.223, 0, -7.571};
constexpr Point claw_link_knee = {5.098, 0, -4.651};
// The QDA mate's lid tilts about a line along x through this point.
constexpr Point qda_mate_tilt_ref = {0, 25.116, -7.387};
// Beacons on the four top corners of the lattice.
constexpr Point beacon[4] = {{-9.925, 145.8, -28.673},
                             {-0.051, 145.8, -18.766},
                             {9.915, 145.8, -28.739},
                             {0, 145.8, -38.656}};
// Floodlights beside the pad, on opposite sides of the tower.
constexpr Point floodlight[2] = {{80, 7, 80}, {-80, 7, -80}};
} // namespace point

// Travels and the figures of the carriage and its cable.
namespace travel
{
// Top of the arms, where a caught vessel's grapple point rests, with the carriage at the top.
constexpr double catch_height_top_m = 137.862;
// The carriage is this far down at state 1.
constexpr double carriage_m = 100;
// The cable hangs from this height and stretches by this factor at the bottom.
constexpr double cable_top_m = 143.61;
constexpr double cable_stretch = 21.408;
// Reach from the arm pivot to the catch point at rest.
constexpr double arm_reach_rest_m = 10;
// The QDA swings this far about its pivot at state 1.
constexpr double qda_swing_deg = 60;
// The hood and plate slide back this far along -z before the QDA swings.
constexpr double qda_retraction_m = 1;
// The drive cylinder's rod retracts this far along -x at state 1.
constexpr double qda_ram_stroke_m = 5;
// The claw slides this far toward -z on the QDA at state 1.
constexpr double claw_stroke_m = 6.7;
// The QDA mate's lid tilts this far about its line, then the carrier pushes in this far (+z).
constexpr double qda_mate_tilt_deg = -50;
constexpr double qda_mate_push_m = 1.3;
// The slew turns the arms over this arc between its stops, centred as modelled.
constexpr double slew_range_deg = 120;
} // namespace travel
} // namespace mesh_layout

#endif

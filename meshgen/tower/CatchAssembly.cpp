// The catch assembly on the tower's front leg: the rails, the cable head at the top, the
// carriage that rides 100 m down the rails on its cable, and the two catch arms that turn
// about the arm pivot on the carriage.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"

#include <algorithm>

namespace towermesh
{

namespace
{

// Heights and sizes of the assembly with the carriage at the top (metres).
struct CatchSize {
    // The cable's length at the top stretches to itself plus the carriage travel.
    double carriage_top = pt::kCableTop - pt::kCarriageTravel / (pt::kCableStretch - 1);
    double carriage_bottom = 133.0;
    double top_plate = 0.6; // thickness under carriage_top
    double bottom_plate_top = 135.6;
    double half_width = 2.6;                // across x
    double back_z = -18.1, front_z = -14.6; // the back stays clear of the rails
    double column_inner = 2.0, column_depth = 0.6;
    double shaft_radius = 0.35;
    // Rails on the front leg; the carriage runs in front of them.
    double rail_half_width = 0.2, rail_depth = 0.2, rail_bottom = 32.0;
    double leg_front_z = pt::kBeacon[1].z + 0.35;
    // Cable head at the top, from which the two cables hang.
    double head_top = 144.4, head_half_width = 2.6, head_front_z = -17.45;
    double cable_x = 1.5, cable_z = -17.8, cable_half = 0.08;
    // Arms: 2 m deep under the catch height, a hub round the pivot, a strut out to the beam.
    double arm_depth = 2.0, hub_radius = 0.9;
    double strut_start_x = 0.5, strut_start_z = 0.3, strut_half = 0.3;
    double beam_inner_x = 2.6, beam_outer_x = 3.4, beam_start_z = 1.6, beam_length = 30.0;
    double pad_inner_x = 2.45, pad_depth = 0.95, pad_start_z = 8.0, pad_end_z = 28.0;
};
constexpr CatchSize kSize;

void buildRailsAndHead(Mesh &m)
{
    const CatchSize &s = kSize;
    double x = pt::kBeacon[1].x;
    addAxisBox(m.groups[grp::kCarriageRails], {x - s.rail_half_width, s.rail_bottom, s.leg_front_z},
               {x + s.rail_half_width, pt::kCableTop, s.leg_front_z + s.rail_depth});
    addAxisBox(m.groups[grp::kCableHead], {x - s.head_half_width, pt::kCableTop, s.leg_front_z},
               {x + s.head_half_width, s.head_top, s.head_front_z});
}

void buildCable(Mesh &m)
{
    const CatchSize &s = kSize;
    for (double side : {-1.0, 1.0})
        addAxisBox(m.groups[grp::kCarriageCable],
                   {side * s.cable_x - s.cable_half, s.carriage_top, s.cable_z - s.cable_half},
                   {side * s.cable_x + s.cable_half, pt::kCableTop, s.cable_z + s.cable_half});
}

void buildCarriage(Mesh &m)
{
    const CatchSize &s = kSize;
    Group &g = m.groups[grp::kCarriage];
    double top_plate_bottom = s.carriage_top - s.top_plate;
    addAxisBox(g, {-s.half_width, top_plate_bottom, s.back_z},
               {s.half_width, s.carriage_top, s.front_z});
    addAxisBox(g, {-s.half_width, s.carriage_bottom, s.back_z},
               {s.half_width, s.bottom_plate_top, s.front_z});
    for (double side : {-1.0, 1.0}) {
        double x0 = side * s.column_inner, x1 = side * s.half_width;
        addAxisBox(g, {std::min(x0, x1), s.bottom_plate_top, s.back_z},
                   {std::max(x0, x1), top_plate_bottom, s.back_z + s.column_depth});
    }
    Vec3 p = pt::kArmPivot;
    addCylinder(g, {p.x, s.bottom_plate_top, p.z}, {p.x, top_plate_bottom, p.z}, s.shaft_radius);
}

// One catch arm, modelled closed with the slew centred; side +1 opens toward +x.
void buildArm(Group &g, double side, double hub_y0, double hub_y1)
{
    const CatchSize &s = kSize;
    Vec3 p = pt::kArmPivot;
    double y1 = pt::kCatchHeightTop, y0 = y1 - s.arm_depth, ym = (y0 + y1) * 0.5;
    addCylinder(g, {p.x, hub_y0, p.z}, {p.x, hub_y1, p.z}, s.hub_radius, 20);
    Vec3 strut_a = {p.x + side * s.strut_start_x, ym, p.z + s.strut_start_z};
    Vec3 strut_b = {p.x + side * (s.beam_inner_x + s.beam_outer_x) * 0.5, ym,
                    p.z + s.beam_start_z + s.strut_half};
    addMember(g, strut_a, strut_b, s.arm_depth * 0.5, s.strut_half, {0, 1, 0});
    double xi = p.x + side * s.beam_inner_x, xo = p.x + side * s.beam_outer_x;
    addAxisBox(g, {std::min(xi, xo), y0, p.z + s.beam_start_z},
               {std::max(xi, xo), y1, p.z + s.beam_length});
    // The catch pad along the inner face, where a caught vessel's pins bear.
    double xp = p.x + side * s.pad_inner_x;
    addAxisBox(g, {std::min(xi, xp), y1 - s.pad_depth, p.z + s.pad_start_z},
               {std::max(xi, xp), y1, p.z + s.pad_end_z});
}

} // namespace

void buildCatchAssembly(Mesh &m)
{
    const CatchSize &s = kSize;
    buildRailsAndHead(m);
    buildCable(m);
    buildCarriage(m);
    double y1 = pt::kCatchHeightTop, y0 = y1 - s.arm_depth, ym = (y0 + y1) * 0.5;
    buildArm(m.groups[grp::kArmRight], 1, y0, ym);
    buildArm(m.groups[grp::kArmLeft], -1, ym, y1);
}

} // namespace towermesh

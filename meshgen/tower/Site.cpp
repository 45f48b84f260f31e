// The ground around the tower: the concrete pad with its flame trench, the launch mount
// over the trench, and the two floodlights.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"

#include <cmath>

namespace towermesh
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

struct SiteSize {
    // Pad (ground level is y = -0.5, where the tower's touchdown points are).
    double pad_top = 0, pad_bottom = -0.5;
    double pad_min_x = -60, pad_max_x = 60, pad_min_z = -70, pad_max_z = 60;
    // Trench under the mount, running out along +z.
    double trench_half_width = 3.0, trench_wall = 0.6;
    double trench_back_z = -3.0, trench_end_z = 40.0;
    double trench_floor = -20.0, trench_floor_thickness = 0.6;
    double ramp_start_z = 20.0; // the floor rises from here to the pad at the trench end
    // Mount: a ring table on six legs.
    double table_inner = 2.0, table_outer = 11.0, table_thickness = 1.8;
    double leg_circle = 8.5, leg_radius = 1.0;
    int legs = 6;
    // Floodlights: a mast under each lamp, the lamp facing the tower.
    double mast_radius = 0.3, lamp_half = 0.8, lamp_half_depth = 0.3;
};
constexpr SiteSize kSize;

// The floodlights aim back at the tower and 30 degrees up.
constexpr Vec3 kFloodlightAim[2] = {{-0.612, 0.5, -0.612}, {0.612, 0.5, 0.612}};

void buildPadAndTrench(Mesh &m)
{
    const SiteSize &s = kSize;
    Group &pad = m.groups[grp::kPad];
    double w = s.trench_half_width;
    addAxisBox(pad, {s.pad_min_x, s.pad_bottom, s.pad_min_z}, {-w, s.pad_top, s.pad_max_z});
    addAxisBox(pad, {w, s.pad_bottom, s.pad_min_z}, {s.pad_max_x, s.pad_top, s.pad_max_z});
    addAxisBox(pad, {-w, s.pad_bottom, s.pad_min_z}, {w, s.pad_top, s.trench_back_z});
    addAxisBox(pad, {-w, s.pad_bottom, s.trench_end_z}, {w, s.pad_top, s.pad_max_z});

    Group &trench = m.groups[grp::kFlameTrench];
    double ww = w + s.trench_wall;
    addAxisBox(trench, {-ww, s.trench_floor, s.trench_back_z}, {-w, s.pad_bottom, s.trench_end_z});
    addAxisBox(trench, {w, s.trench_floor, s.trench_back_z}, {ww, s.pad_bottom, s.trench_end_z});
    addAxisBox(trench, {-ww, s.trench_floor, s.trench_back_z - s.trench_wall},
               {ww, s.pad_bottom, s.trench_back_z});
    addAxisBox(trench, {-w, s.trench_floor - s.trench_floor_thickness, s.trench_back_z},
               {w, s.trench_floor, s.ramp_start_z});
    double t = s.trench_floor_thickness * 0.5;
    addMember(trench, {0, s.trench_floor - t, s.ramp_start_z},
              {0, s.pad_bottom - t, s.trench_end_z}, w, t, {1, 0, 0});
}

void buildMount(Mesh &m)
{
    const SiteSize &s = kSize;
    double table_top = pt::kMountPoint.y, table_bottom = table_top - s.table_thickness;
    addRing(m.groups[grp::kMountTable], pt::kMountPoint, s.table_inner, s.table_outer, table_bottom,
            table_top);
    for (int k = 0; k < s.legs; ++k) {
        double a = 2 * kPi * (k + 0.5) / s.legs; // legs clear of the trench and of -z
        Vec3 foot = {s.leg_circle * std::sin(a), s.pad_top, s.leg_circle * std::cos(a)};
        addCylinder(m.groups[grp::kMountLegs], foot, {foot.x, table_bottom, foot.z}, s.leg_radius);
    }
}

void buildFloodlights(Mesh &m)
{
    const SiteSize &s = kSize;
    for (int i = 0; i < 2; ++i) {
        Vec3 lamp = pt::kFloodlight[i], aim = unitOf(kFloodlightAim[i]);
        addCylinder(m.groups[grp::kFloodlightMasts], {lamp.x, s.pad_bottom, lamp.z},
                    {lamp.x, lamp.y - s.lamp_half, lamp.z}, s.mast_radius);
        addMember(m.groups[grp::kFloodlightLamps], lamp - aim * s.lamp_half_depth,
                  lamp + aim * s.lamp_half_depth, s.lamp_half, s.lamp_half, {0, 1, 0});
    }
}

} // namespace

void buildSite(Mesh &m)
{
    buildPadAndTrench(m);
    buildMount(m);
    buildFloodlights(m);
}

} // namespace towermesh

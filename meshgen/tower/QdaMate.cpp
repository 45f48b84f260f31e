// The QDA mate on the launch mount, modelled withdrawn: a carrier with its plate and hoses
// that pushes toward the launcher, under a lid hinged at its back edge that lifts first.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"

#include <algorithm>

namespace towermesh
{

namespace
{

struct MateSize {
    double housing_half_width = 1.7, housing_top = 23.2, housing_back_z = -10.2,
           housing_front_z = -7.7;
    double carrier_half_width = 1.2, carrier_top = 24.6, carrier_back_z = -9.8,
           carrier_front_z = -6.0;
    double plate_half_width = 1.0, plate_bottom = 23.35, plate_top = 24.45, plate_front_z = -5.6;
    double hose_x = 0.6, hose_radius = 0.1, hose_back_z = -9.6, hose_front_z = -7.7;
    // Lid: a barrel on the hinge line and a plate reaching forward over the plate.
    double lid_half_width = 1.3, barrel_radius = 0.16, lid_below = 0.08, lid_above = 0.12,
           lid_front_z = -5.3;
    double post_inner = 1.35, post_outer = 1.6, post_half_depth = 0.215, post_top = 25.3;
};
constexpr MateSize kSize;

} // namespace

void buildQdaMate(Mesh &m)
{
    const MateSize &s = kSize;
    double table = pt::kMountPoint.y;
    addAxisBox(m.groups[grp::kQdaMateHousing], {-s.housing_half_width, table, s.housing_back_z},
               {s.housing_half_width, s.housing_top, s.housing_front_z});
    addAxisBox(m.groups[grp::kQdaMateCarrier],
               {-s.carrier_half_width, s.housing_top, s.carrier_back_z},
               {s.carrier_half_width, s.carrier_top, s.carrier_front_z});
    addAxisBox(m.groups[grp::kQdaMatePlate],
               {-s.plate_half_width, s.plate_bottom, s.carrier_front_z},
               {s.plate_half_width, s.plate_top, s.plate_front_z});
    double hose_y = s.carrier_top + s.hose_radius;
    for (double side : {-1.0, 1.0})
        addCylinder(m.groups[grp::kQdaMateHoses], {side * s.hose_x, hose_y, s.hose_back_z},
                    {side * s.hose_x, hose_y, s.hose_front_z}, s.hose_radius, 10);

    Vec3 hinge = pt::kQdaMateTiltRef;
    Group &lid = m.groups[grp::kQdaMateLid];
    addCylinder(lid, {-s.lid_half_width, hinge.y, hinge.z}, {s.lid_half_width, hinge.y, hinge.z},
                s.barrel_radius);
    addAxisBox(lid, {-s.lid_half_width, hinge.y - s.lid_below, hinge.z},
               {s.lid_half_width, hinge.y + s.lid_above, s.lid_front_z});
    for (double side : {-1.0, 1.0}) {
        double x0 = side * s.post_inner, x1 = side * s.post_outer;
        addAxisBox(m.groups[grp::kQdaMateLidPosts],
                   {std::min(x0, x1), s.housing_top, hinge.z - s.post_half_depth},
                   {std::max(x0, x1), s.post_top, hinge.z + s.post_half_depth});
    }
}

} // namespace towermesh

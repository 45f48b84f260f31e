// The QDA drive cylinder behind the tower's back corner: a barrel on a vertical trunnion at
// its base, a rod whose end pins to the QDA's lever, and the trunnion mount on the tower.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"
#include "QdaLevel.h"

#include <utility>

namespace towermesh
{

namespace
{

struct CylinderSize {
    // Along the cylinder's axis from its base: the barrel reaches behind the trunnion so the
    // retracted rod stays inside it.
    double barrel_tail = 0.8, barrel_head = 4.0, barrel_radius = 0.45;
    double rod_start = 3.9, rod_radius = 0.25, eye_radius = 0.3, eye_half_height = 0.3;
    double trunnion_radius = 0.2;
    // Trunnion plates above and below the barrel, strutted to the back leg.
    double plate_half = 0.6, plate_gap = 0.1, plate_thickness = 0.3, strut_half = 0.15;
};
constexpr CylinderSize kSize;

} // namespace

void buildDriveCylinder(Mesh &m)
{
    const CylinderSize &s = kSize;
    double y = kQdaLevel.ram_axis;
    Vec3 base = atHeight(pt::kQdaRamBase, y), tip = atHeight(pt::kQdaRamTipRest, y);
    Vec3 axis = unitOf(tip - base);

    Group &barrel = m.groups[grp::kQdaRamBarrel];
    addCylinder(barrel, base - axis * s.barrel_tail, base + axis * s.barrel_head, s.barrel_radius);
    double pin_bottom = y - s.barrel_radius - s.plate_gap,
           pin_top = y + s.barrel_radius + s.plate_gap;
    addCylinder(barrel, atHeight(base, pin_bottom), atHeight(base, pin_top), s.trunnion_radius);

    Group &rod = m.groups[grp::kQdaRamRod];
    addCylinder(rod, base + axis * s.rod_start, tip, s.rod_radius);
    addCylinder(rod, atHeight(tip, y - s.eye_half_height), atHeight(tip, y + s.eye_half_height),
                s.eye_radius);

    Group &mount = m.groups[grp::kQdaRamMount];
    Vec3 back_leg = pt::kBeacon[3];
    for (auto [y0, y1] : {std::pair{pin_bottom - s.plate_thickness, pin_bottom},
                          std::pair{pin_top, pin_top + s.plate_thickness}}) {
        addAxisBox(mount, {base.x - s.plate_half, y0, base.z - s.plate_half},
                   {base.x + s.plate_half, y1, base.z + s.plate_half});
        double ym = (y0 + y1) * 0.5;
        addMember(mount, atHeight(base, ym), atHeight(back_leg, ym), s.strut_half, s.strut_half,
                  {0, 1, 0});
    }
}

} // namespace towermesh

// The lattice tower: four corner legs under the beacons, girts and X-braces on every face,
// work platforms, the roof and the concrete footing.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"

namespace towermesh
{

namespace
{

struct LatticeSize {
    double footing_top = 0.8, footing_bottom = -0.5, footing_half_side = 7.8;
    double roof_bottom = 145.0, roof_top = 145.5;
    double leg_half = 0.35;
    double member_half_normal = 0.18, member_half_in_face = 0.25;
    int bays = 22;
    double platform_heights[3] = {26.0, 72.0, 118.0};
    double platform_half_side = 6.8, platform_half_thickness = 0.125;
    double beacon_half = 0.25, beacon_top = 146.05;
};
constexpr LatticeSize kSize;

// Only x and z come from the beacon, so the legs stand upright and the same corner can be asked
// for at any height.
Vec3 cornerAt(int i, double y)
{
    return {pt::kBeacon[i].x, y, pt::kBeacon[i].z};
}

Vec3 centreAt(double y)
{
    Vec3 c;
    for (int i = 0; i < 4; ++i)
        c = c + cornerAt(i, y) * 0.25;
    return c;
}

// A square slab on the tower's plan (turned like the tower), centred on its axis.
OrientedBox planSlab(double y0, double y1, double half_side)
{
    // The first axis runs from corner 1 to corner 2, both taken at height 0 so that it is level;
    // the cross product then gives the other level axis, square to it. y1 must lie above y0 for a
    // positive half height.
    OrientedBox b;
    b.centre = centreAt((y0 + y1) * 0.5);
    b.axis[0] = unitOf(cornerAt(2, 0) - cornerAt(1, 0));
    b.axis[1] = {0, 1, 0};
    b.axis[2] = cross(b.axis[0], b.axis[1]);
    b.half[0] = half_side;
    b.half[1] = (y1 - y0) * 0.5;
    b.half[2] = half_side;
    return b;
}

// Boundary k of the equal bays, from 0 at the footing's top to kSize.bays at the roof's underside.
// One bay is (145.0 - 0.8) / 22, about 6.55, so boundary 1 lies near 7.35.
double bayHeight(int k)
{
    return kSize.footing_top + (kSize.roof_bottom - kSize.footing_top) * k / kSize.bays;
}

} // namespace

void buildLattice(Mesh &m)
{
    Group &legs = m.groups[grp::kTowerLegs];
    Group &girts = m.groups[grp::kTowerGirts];
    Group &braces = m.groups[grp::kTowerBraces];
    for (int i = 0; i < 4; ++i) {
        Vec3 c = cornerAt(i, 0), h = {kSize.leg_half, 0, kSize.leg_half};
        addAxisBox(legs, Vec3{c.x - h.x, kSize.footing_top, c.z - h.z},
                   Vec3{c.x + h.x, kSize.roof_top, c.z + h.z});
    }
    for (int face = 0; face < 4; ++face) {
        // Face 3 wraps round to join corners 3 and 0. This needs the beacons listed in order round
        // the tower; otherwise some faces would cut across its middle.
        int a = face, b = (face + 1) % 4;
        Vec3 mid = (cornerAt(a, 0) + cornerAt(b, 0)) * 0.5;
        // Level, from the tower's axis to the middle of the face. It turns each member's section
        // so that the 0.18 half size points out of the face and the 0.25 one lies in it.
        Vec3 outward = unitOf(mid - centreAt(0));
        for (int k = 0; k < kSize.bays; ++k) {
            double y0 = bayHeight(k), y1 = bayHeight(k + 1);
            // Boundary 0 gets no girt, as the footing is there; the roof's boundary gets none
            // either, since only y0 is used. That leaves 21 girts a face.
            if (k > 0)
                addMember(girts, cornerAt(a, y0), cornerAt(b, y0), kSize.member_half_normal,
                          kSize.member_half_in_face, outward);
            addMember(braces, cornerAt(a, y0), cornerAt(b, y1), kSize.member_half_normal,
                      kSize.member_half_in_face, outward);
            addMember(braces, cornerAt(b, y0), cornerAt(a, y1), kSize.member_half_normal,
                      kSize.member_half_in_face, outward);
        }
    }
    for (double y : kSize.platform_heights)
        addBox(m.groups[grp::kTowerPlatforms],
               planSlab(y - kSize.platform_half_thickness, y + kSize.platform_half_thickness,
                        kSize.platform_half_side));
    double roof_half = lengthOf(cornerAt(2, 0) - cornerAt(1, 0)) * 0.5;
    addBox(m.groups[grp::kTowerRoof], planSlab(kSize.roof_bottom, kSize.roof_top, roof_half));
    addBox(m.groups[grp::kTowerFooting],
           planSlab(kSize.footing_bottom, kSize.footing_top, kSize.footing_half_side));
    // The lamps stand on the leg tops, which also end at roof_top, and like the legs they are
    // square to the axes, not turned with the slabs.
    for (const Vec3 &b : pt::kBeacon)
        addAxisBox(m.groups[grp::kBeaconLamps],
                   Vec3{b.x - kSize.beacon_half, kSize.roof_top, b.z - kSize.beacon_half},
                   Vec3{b.x + kSize.beacon_half, kSize.beacon_top, b.z + kSize.beacon_half});
}

} // namespace towermesh

// The quick-disconnect arm: a boom hinged behind the tower that reaches round the tower's
// +x corner to the launcher, with a head at its tip, the hood and umbilical plate that
// retract from the launcher, the lever the drive cylinder pushes, and its hinge.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"
#include "QdaLevel.h"

namespace towermesh
{

namespace
{

struct QdaSize {
    // Plan of the boom: the straight rail the claw slides on, then two legs round the corner.
    double rail_front_z = -7.9, rail_back_z = -17.2, rail_half_width = 0.5, rail_half_height = 1.0;
    Vec3 elbow = {12.8, 0, -27.2};
    double boom_half_width = 0.5, boom_half_height = 1.2, elbow_radius = 0.6;
    double knuckle_radius = 0.75, boom_root = 0.6;
    double lever_root = 0.5, lever_half_width = 0.35, anchor_pin_radius = 0.15;
    double anchor_pin_bottom = 28.6;
    // Head: clevis plates at the tip holding the pins of link b.
    double head_half_width = 2.2, head_back_z = -8.2, head_front_z = -7.0, pin_radius = 0.15;
    // Retracting parts, in front of the head.
    double hood_half_width = 1.0, hood_bottom = 28.35, hood_top = 29.65, hood_front_z = -3.6;
    double plate_half_width = 0.9, plate_bottom = 28.45, plate_top = 29.55, plate_front_z = -2.6;
    // Hinge: post stubs above and below the knuckle on brackets to the tower's face.
    double post_radius = 0.35, post_length = 0.9, bracket_half = 0.3;
    double face_reach = 3.6; // pivot to the tower face along the face's normal, into the face
};
constexpr QdaSize kSize;

void buildBoom(Mesh &m)
{
    const QdaSize &s = kSize;
    const QdaLevel &l = kQdaLevel;
    Vec3 rail_back = {0, l.mid, s.rail_back_z};
    addMember(m.groups[grp::kQdaRail], {0, l.mid, s.rail_front_z}, rail_back, s.rail_half_height,
              s.rail_half_width, {0, 1, 0});
    Group &boom = m.groups[grp::kQdaBoom];
    Vec3 elbow = atHeight(s.elbow, l.mid), pivot = atHeight(pt::kQdaPivot, l.mid);
    addMember(boom, rail_back, elbow, s.boom_half_height, s.boom_half_width, {0, 1, 0});
    addMember(boom, elbow, pivot + unitOf(elbow - pivot) * s.boom_root, s.boom_half_height,
              s.boom_half_width, {0, 1, 0});
    addCylinder(boom, atHeight(elbow, l.mid - s.boom_half_height),
                atHeight(elbow, l.mid + s.boom_half_height), s.elbow_radius);
    addCylinder(m.groups[grp::kQdaKnuckle], atHeight(pivot, l.bottom), atHeight(pivot, l.top),
                s.knuckle_radius, 20);
    Group &lever = m.groups[grp::kQdaLever];
    double ly = (l.lever_bottom + l.lever_top) * 0.5, lh = (l.lever_top - l.lever_bottom) * 0.5;
    Vec3 anchor = atHeight(pt::kQdaRamAnchor, ly);
    addMember(lever, atHeight(pivot, ly) + unitOf(anchor - atHeight(pivot, ly)) * s.lever_root,
              anchor, lh, s.lever_half_width, {0, 1, 0});
    addCylinder(lever, atHeight(anchor, s.anchor_pin_bottom), atHeight(anchor, l.lever_top),
                s.anchor_pin_radius);
}

void buildHead(Mesh &m)
{
    const QdaSize &s = kSize;
    const QdaLevel &l = kQdaLevel;
    Group &head = m.groups[grp::kQdaHead];
    addClevisPlates(head, s.head_half_width, s.head_back_z, s.head_front_z);
    for (Vec3 q : {pt::kClawLinkBPivot, pt::mirrorX(pt::kClawLinkBPivot)})
        addCylinder(head, atHeight(q, l.lower_plate_top), atHeight(q, l.upper_plate_bottom),
                    s.pin_radius);
    addAxisBox(m.groups[grp::kQdaHood], {-s.hood_half_width, s.hood_bottom, s.head_front_z},
               {s.hood_half_width, s.hood_top, s.hood_front_z});
    addAxisBox(m.groups[grp::kQdaUmbilicalPlate],
               {-s.plate_half_width, s.plate_bottom, s.hood_front_z},
               {s.plate_half_width, s.plate_top, s.plate_front_z});
}

void buildHinge(Mesh &m)
{
    const QdaSize &s = kSize;
    const QdaLevel &l = kQdaLevel;
    Group &hinge = m.groups[grp::kQdaHinge];
    // The tower's back-right face runs from the back corner to the +x corner.
    Vec3 along = unitOf(pt::kBeacon[2] - pt::kBeacon[3]);
    Vec3 centre = (pt::kBeacon[0] + pt::kBeacon[2]) * 0.5;
    Vec3 into_tower = unitOf(cross(along, {0, 1, 0}));
    if (dot(into_tower, centre - pt::kQdaPivot) < 0)
        into_tower = -into_tower;
    for (double sign : {-1.0, 1.0}) {
        double y_near = sign < 0 ? l.bottom : l.top, y_far = y_near + sign * s.post_length;
        addCylinder(hinge, atHeight(pt::kQdaPivot, y_near), atHeight(pt::kQdaPivot, y_far),
                    s.post_radius);
        double yb = (y_near + y_far) * 0.5 + sign * 0.15;
        Vec3 root = atHeight(pt::kQdaPivot, yb);
        addMember(hinge, root, root + into_tower * s.face_reach, s.bracket_half, s.bracket_half,
                  {0, 1, 0});
    }
}

} // namespace

void buildQda(Mesh &m)
{
    buildBoom(m);
    buildHead(m);
    buildHinge(m);
}

} // namespace towermesh

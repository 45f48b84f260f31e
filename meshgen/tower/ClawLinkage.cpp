// The claw that slides on the QDA's rail, and on each side the two links that join it to
// the QDA head: link a hinged on the claw, link b on the head, meeting at a pinned knee.
#include "../TowerGroups.h"
#include "../TowerPoints.h"
#include "../mesh/Shapes.h"
#include "Parts.h"
#include "QdaLevel.h"

#include <algorithm>

namespace towermesh
{

namespace
{

struct ClawSize {
    double half_width = 2.6, back_z = -11.6, front_z = -9.3;
    double web_inner = 0.55, web_outer = 0.95; // either side of the rail
    double pin_radius = 0.15;
    double link_half_width = 0.2, eye_radius = 0.35, knee_pin_radius = 0.18;
};
constexpr ClawSize kSize;

void buildClaw(Group &claw)
{
    const ClawSize &s = kSize;
    const QdaLevel &l = kQdaLevel;
    addClevisPlates(claw, s.half_width, s.back_z, s.front_z);
    for (double side : {-1.0, 1.0}) {
        double x0 = side * s.web_inner, x1 = side * s.web_outer;
        addAxisBox(claw, {std::min(x0, x1), l.lower_plate_top, s.back_z},
                   {std::max(x0, x1), l.upper_plate_bottom, s.front_z});
    }
    for (Vec3 p : {pt::kClawLinkAPivot, pt::mirrorX(pt::kClawLinkAPivot)})
        addCylinder(claw, atHeight(p, l.lower_plate_top), atHeight(p, l.link_b_bottom),
                    s.pin_radius);
}

// A flat link from hinge to knee with an eye round each end, between heights y0 and y1.
void addLink(Group &g, Vec3 hinge, Vec3 knee, double y0, double y1, bool eye_at_hinge)
{
    const ClawSize &s = kSize;
    double ym = (y0 + y1) * 0.5, hh = (y1 - y0) * 0.5;
    addMember(g, atHeight(hinge, ym), atHeight(knee, ym), hh, s.link_half_width, {0, 1, 0});
    if (eye_at_hinge)
        addCylinder(g, atHeight(hinge, y0), atHeight(hinge, y1), s.eye_radius);
    addCylinder(g, atHeight(knee, y0), atHeight(knee, y1), s.eye_radius);
}

struct LinkageSide {
    Vec3 pivot_a, pivot_b, knee;
    unsigned link_a, link_b, knee_pin, eye_b;
};

void buildSide(Mesh &m, const LinkageSide &side)
{
    const QdaLevel &l = kQdaLevel;
    addLink(m.groups[side.link_a], side.pivot_a, side.knee, l.link_a_bottom, l.link_a_top, true);
    addLink(m.groups[side.link_b], side.pivot_b, side.knee, l.link_b_bottom, l.link_b_top, false);
    addCylinder(m.groups[side.eye_b], atHeight(side.pivot_b, l.link_b_bottom),
                atHeight(side.pivot_b, l.link_b_top), kSize.eye_radius);
    addCylinder(m.groups[side.knee_pin], atHeight(side.knee, l.lower_plate_top),
                atHeight(side.knee, l.upper_plate_bottom), kSize.knee_pin_radius);
}

} // namespace

void buildClawLinkage(Mesh &m)
{
    buildClaw(m.groups[grp::kClaw]);
    buildSide(m, {pt::kClawLinkAPivot, pt::kClawLinkBPivot, pt::kClawLinkKnee, grp::kClawLinkAPlusX,
                  grp::kClawLinkBPlusX, grp::kClawKneePinPlusX, grp::kClawLinkBEyePlusX});
    buildSide(m, {pt::mirrorX(pt::kClawLinkAPivot), pt::mirrorX(pt::kClawLinkBPivot),
                  pt::mirrorX(pt::kClawLinkKnee), grp::kClawLinkAMinusX, grp::kClawLinkBMinusX,
                  grp::kClawKneePinMinusX, grp::kClawLinkBEyeMinusX});
}

} // namespace towermesh

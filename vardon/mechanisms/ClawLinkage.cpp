// The claw linkage: link b hinged on the QDA, link a on the sliding claw, joined at a knee.
// As the claw slides, both links turn so that they stay joined.
#include "mechanisms/FixedPoints.h"
#include "mechanisms/Rig.h"
#include "mechanisms/Triangle.h"
#include "module/vardon.h"

namespace
{
// One wrap into [0, 2 pi]: the link animations turn a full circle over their state.
double WrapOnce(double angle)
{
    if (angle < 0)
        return angle + rig::full_turn_rad;
    if (angle > rig::full_turn_rad)
        return angle - rig::full_turn_rad;
    return angle;
}

VECTOR3 Unit(const VECTOR3 &v)
{
    const double len = length(v);
    return _V(v.x / len, v.y / len, v.z / len);
}
} // namespace

void vardon::SolveClawLinkage()
{
    if (!claw_linkage_memo.Holds(claw_proc, claw_link_a_proc, claw_link_b_proc))
        SolveClawLinks();
    ShowAnimation(anim_claw_link_a, claw_link_a_proc);
    ShowAnimation(anim_claw_link_b, claw_link_b_proc);
}

void vardon::SolveClawLinks()
{
    using namespace fixed_points;
    const VECTOR3 &p = claw_link_a_pivot;
    const VECTOR3 &q = claw_link_b_pivot;
    // Link a's hinge rides with the claw.
    const VECTOR3 p_now = p + _V(0, 0, -rig::claw_stroke_m * claw_proc);
    const VECTOR3 u = q - p_now;
    const VECTOR3 w = q - p;
    const double span = length(u);
    // How far the hinge-to-hinge line has turned since rest.
    const double theta = std::acos(ClampUnit(dotp(Unit(u), Unit(w))));

    const double at_q = AngleBetween(span, claw_link_b_len, claw_link_a_len);
    const double at_knee = AngleBetween(claw_link_a_len, claw_link_b_len, span);
    const double at_p = rig::pi - (at_knee + at_q);

    const double turn_b = WrapOnce(at_q - claw_link_b_rest - theta);
    const double turn_a = WrapOnce(theta + (at_p - claw_link_a_rest));
    claw_link_a_proc = turn_a / rig::full_turn_rad;
    claw_link_b_proc = turn_b / rig::full_turn_rad;
    claw_linkage_memo.Keep(claw_proc, claw_link_a_proc, claw_link_b_proc);
}

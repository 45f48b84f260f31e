// Work done once all vessels of the scenario exist: the tower's weight scale and the
// linkages' rest geometry.
#include "mechanisms/FixedPoints.h"
#include "mechanisms/Rig.h"
#include "mechanisms/Triangle.h"
#include "module/vardon.h"

namespace
{
// Newton's constant, m^3 / (kg s^2).
constexpr double gravitational_constant = 6.67259e-11;
} // namespace

void vardon::clbkPostCreation()
{
    const OBJHANDLE body = GetGravityRef();
    VECTOR3 r;
    GetRelativePos(body, r);
    const double distance = length(r);
    local_gravity = gravitational_constant * oapiGetMass(body) / (distance * distance);
    ComputeRestGeometry();
}

void vardon::ComputeRestGeometry()
{
    using namespace fixed_points;
    const VECTOR3 &p = claw_link_a_pivot;
    const VECTOR3 &q = claw_link_b_pivot;
    const VECTOR3 &k = claw_link_knee;
    claw_span_rest = length(p - q);
    claw_link_a_len = length(k - p);
    claw_link_b_len = length(q - k);
    claw_knee_rest = AngleBetween(claw_link_a_len, claw_link_b_len, claw_span_rest);
    claw_link_b_rest = AngleBetween(claw_link_b_len, claw_span_rest, claw_link_a_len);
    claw_link_a_rest = rig::pi - (claw_knee_rest + claw_link_b_rest);

    qda_ram_lever = qda_ram_anchor - qda_pivot;
    qda_ram_rest_len = length(qda_ram_tip_rest - qda_ram_base);
    // The solves depend on the rest geometry too.
    claw_linkage_memo.Forget();
    qda_cylinder_memo.Forget();
}

// The QDA drive cylinder: hinged on the tower, its rod joined to the QDA. As the QDA swings,
// the cylinder turns and its rod retracts so that the rod end stays on the QDA.
#include "mechanisms/FixedPoints.h"
#include "mechanisms/Rig.h"
#include "mechanisms/Triangle.h"
#include "module/vardon.h"

namespace
{
double ClampState(double s)
{
    return s < 0 ? 0 : (s > 1 ? 1 : s);
}

const VECTOR3 vertical = {{0, 1, 0}};
} // namespace

void vardon::SolveQdaDriveCylinder()
{
    if (!qda_cylinder_memo.Holds(qda_proc, qda_ram_swing_proc, qda_ram_stroke_proc))
        SolveQdaCylinderPose();
    ShowAnimation(anim_qda_ram_swing, qda_ram_swing_proc);
    ShowAnimation(anim_qda_ram_stroke, qda_ram_stroke_proc);
}

void vardon::SolveQdaCylinderPose()
{
    using namespace fixed_points;
    // Over the whole QDA travel, its short retraction at the start included.
    const double phi = rig::rad_per_deg * rig::qda_swing_deg * qda_proc;
    const VECTOR3 rod_end = mul(rotm(vertical, phi), qda_ram_lever) + qda_pivot;
    const VECTOR3 d = rod_end - qda_ram_base;
    const double len = length(d);

    // The rod retracts by exactly what the cylinder must shorten.
    qda_ram_stroke_proc = ClampState((len - qda_ram_rest_len) / -rig::qda_ram_travel_m);

    double psi = std::asin(ClampUnit(d.z / len));
    if (psi < 0)
        psi += rig::full_turn_rad;
    qda_ram_swing_proc = ClampState(psi / rig::full_turn_rad);
    qda_cylinder_memo.Keep(qda_proc, qda_ram_swing_proc, qda_ram_stroke_proc);
}

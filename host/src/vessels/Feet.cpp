/*
 * Turns bare positions into touchdown points that share one fixed spring, damping and friction;
 * the default feet go through the same step, so changing a constant here changes them too.
 */
#include "vessels/Feet.h"

namespace standin
{

namespace
{
const VECTOR3 kDefaultFeet_m[] = {{{0, -2, 10}}, {{-3, -2, -5}}, {{3, -2, -5}}};
constexpr double kStiffness_N_per_m = 1e6, kDamping_Ns_per_m = 1e5;
constexpr double kFrictionSideways = 0.5, kFrictionLengthwise = 0.1;
} // namespace

TOUCHDOWNVTX footAt(const VECTOR3 &pos)
{
    return {pos, kStiffness_N_per_m, kDamping_Ns_per_m, kFrictionSideways, kFrictionLengthwise};
}

std::vector<TOUCHDOWNVTX> defaultFeet()
{
    std::vector<TOUCHDOWNVTX> out;
    for (const VECTOR3 &p : kDefaultFeet_m)
        out.push_back(footAt(p));
    return out;
}

} // namespace standin

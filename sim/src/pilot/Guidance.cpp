#include "pilot/Guidance.h"

#include "Orbitersdk.h"

#include <algorithm>
#include <cmath>

namespace sim
{

namespace
{

const double kGravitationalConstant = 6.67259e-11; // m^3 kg^-1 s^-2, the simulator's value
// Deceleration the braking profile asks for, m/s^2: well within an engine with a
// thrust-to-weight ratio above 1.4, so that the engine keeps a margin to correct.
const double kBraking_mps2 = 2.5;
// How hard a deviation from the profile's speed is corrected, per second.
const double kSpeedGain_per_s = 1.0;

bool attachedToParent(const VESSEL &v)
{
    const DWORD n = v.AttachmentCount(true);
    for (DWORD i = 0; i < n; ++i) {
        const ATTACHMENTHANDLE a = v.GetAttachmentHandle(true, i);
        if (a && v.GetAttachmentStatus(a)) {
            return true;
        }
    }
    return false;
}

} // namespace

DescentGuidance::DescentGuidance(OBJHANDLE vessel, OBJHANDLE reference, double speed_mps,
                                 double height_m, double max_thrust_N)
    : vessel_(vessel), reference_(reference), speed_(speed_mps), height_(height_m),
      max_thrust_(max_thrust_N)
{
}

bool DescentGuidance::steer(standin::Sim &sim)
{
    const VESSEL *v = sim.vesselInterface(vessel_);
    if (!v) {
        return false;
    }
    const VESSEL *ref = sim.vesselInterface(reference_);
    if (!ref || attachedToParent(*v) || max_thrust_ <= 0) {
        sim.setThrottle(vessel_, 0);
        return false;
    }
    VECTOR3 global, local, airspeed, fromBody;
    v->GetGlobalPos(global);
    ref->Global2Local(global, local);
    v->GetAirspeedVector(FRAME_HORIZON, airspeed);
    const OBJHANDLE body = v->GetGravityRef();
    v->GetRelativePos(body, fromBody);
    const double r = length(fromBody);
    const double g = r > 0 ? kGravitationalConstant * oapiGetMass(body) / (r * r) : 0;

    const double sinking = -airspeed.y;
    const double above = std::max(0.0, local.y - height_);
    const double wanted = std::sqrt(speed_ * speed_ + 2 * kBraking_mps2 * above);
    // Along the profile the wanted speed falls at the braking rate, scaled by how fast the
    // vessel moves down it; that part is flown ahead, the gain corrects the rest.
    const double along = above > 0 ? kBraking_mps2 * sinking / wanted : 0;
    const double up = g + along + kSpeedGain_per_s * (sinking - wanted);
    sim.setThrottle(vessel_, std::clamp(v->GetMass() * up / max_thrust_, 0.0, 1.0));
    return true;
}

} // namespace sim

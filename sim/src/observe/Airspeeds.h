// Horizon-frame airspeeds read from the host once while the world stands still: the probe
// reads the target's after a step, and the descent guidance the same vessel's before the
// next one.
#ifndef SIM_OBSERVE_AIRSPEEDS_H
#define SIM_OBSERVE_AIRSPEEDS_H

#include "VesselAPI.h"

namespace sim
{

class Airspeeds
{
public:
    // The vessel's airspeed in its horizon frame, as GetAirspeedVector gives it.
    VECTOR3 horizon(const VESSEL &v);
    // The world has moved on (a step) or may have changed (a pilot's action): read afresh.
    void forget() { vessel_ = nullptr; }

private:
    OBJHANDLE vessel_ = nullptr;
    VECTOR3 airspeed_ = {{0, 0, 0}};
};

} // namespace sim

#endif

/*
 * Keeps one vessel's airspeed and asks the host again only for another vessel or after forget().
 */
#include "observe/Airspeeds.h"

namespace sim
{

VECTOR3 Airspeeds::horizon(const VESSEL &v)
{
    // A null handle would match the forgotten state, so the second test forces a read.
    if (v.GetHandle() != vessel_ || !vessel_) {
        airspeed_ = {{0, 0, 0}};
        v.GetAirspeedVector(FRAME_HORIZON, airspeed_);
        vessel_ = v.GetHandle();
    }
    return airspeed_;
}

} // namespace sim

/*
 * Works out from the time alone whether a strobed beacon is lit.
 */
#include "effects/BeaconStrobe.h"

#include <cmath>

namespace standin
{

bool strobeOn(double simt, double period, double duration, double tofs)
{
    if (!(period > 0.0))
        return true;
    // With period 2, duration 0.5 and tofs 0, time 4.3 leaves 0.3: lit; 5.0 leaves 1.0: dark.
    return std::fmod(simt + tofs, period) <= duration;
}

} // namespace standin

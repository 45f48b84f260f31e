// The touchdown points the simulator gives a vessel before its class sets any, and the springs
// it puts under the points a class file lists.
#ifndef STANDIN_VESSELS_FEET_H
#define STANDIN_VESSELS_FEET_H

#include "OrbiterAPI.h"

#include <vector>

namespace standin
{

// A point at pos (vessel frame, m) on the simulator's default spring: 1e6 N/m, damped by
// 1e5 N s/m, friction 0.5 sideways and 0.1 along the vessel.
TOUCHDOWNVTX footAt(const VECTOR3 &pos);
// Three points, (0, -2, 10), (-3, -2, -5) and (3, -2, -5) m.
std::vector<TOUCHDOWNVTX> defaultFeet();

} // namespace standin

#endif

// A drawing of the tower as the host poses it now: its mesh with the animations applied.
#ifndef SIM_REPORT_TOWERPICTURE_H
#define SIM_REPORT_TOWERPICTURE_H

#include "standin/Sim.h"

#include <string>

namespace sim
{

// PNG bytes into png, seen as suits the moment ("held", "released", "captured") and lit as
// the hour is (a dark sky at night, the floodlights and beacons that are on); the vessels
// near the tower are drawn as plain boxes. catch_point: where the arms hold a vessel, in
// the tower's frame, for a close view of a capture; null when not known. False, with why
// set, when the tower's mesh is not there to draw or this build draws nothing.
bool drawTower(standin::Sim &sim, OBJHANDLE tower, const std::string &moment,
               const VECTOR3 *catch_point, std::string &png, std::string &why);

} // namespace sim

#endif

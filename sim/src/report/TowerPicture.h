// A drawing of the tower as the host poses it now: its mesh with the animations applied.
#ifndef SIM_REPORT_TOWERPICTURE_H
#define SIM_REPORT_TOWERPICTURE_H

#include "standin/Sim.h"

#include <string>

namespace sim
{

// PNG bytes into png; false when the tower's mesh is not there to draw.
bool drawTower(standin::Sim &sim, OBJHANDLE tower, std::string &png);

} // namespace sim

#endif

// What the runner's pilot needs to know of a vessel's main engine, as the host has it from the
// vessel's class.
#ifndef SIM_PILOT_MAINENGINE_H
#define SIM_PILOT_MAINENGINE_H

#include "standin/Sim.h"

namespace sim
{

// The full thrust of the vessel's main engine (pushing along +z), N; 0 when it has none.
double mainEngineThrust(const standin::Sim &sim, OBJHANDLE vessel);

} // namespace sim

#endif

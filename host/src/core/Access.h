// How the host's parts reach the active world and its vessel records.
#ifndef STANDIN_CORE_ACCESS_H
#define STANDIN_CORE_ACCESS_H

#include "OrbiterAPI.h"
#include "core/World.h"
#include "vessels/VesselRecord.h"

#include <string>

class VESSEL;

namespace standin
{

// The active world, or null when no simulation exists.
World *currentWorld();
// Null when h is not a live vessel of the active world.
VesselRecord *record(OBJHANDLE h);
VesselRecord *recordOf(const VESSEL *v);
// A line in "Orbiter.log" of the active world.
void log(const std::string &line);

} // namespace standin

#endif

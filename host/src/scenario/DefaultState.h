// The standard scenario lines of a vessel, as the default clbkSaveState writes them.
#ifndef STANDIN_SCENARIO_DEFAULTSTATE_H
#define STANDIN_SCENARIO_DEFAULTSTATE_H

#include "OrbiterAPI.h"

namespace standin
{

class World;
class VesselRecord;

void writeDefaultState(const World &w, const VesselRecord &v, FILEHANDLE scn);

} // namespace standin

#endif

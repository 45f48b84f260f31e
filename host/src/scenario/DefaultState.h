// The standard scenario lines of a vessel, as the default clbkSaveState writes them and the
// default clbkLoadStateEx reads them.
#ifndef STANDIN_SCENARIO_DEFAULTSTATE_H
#define STANDIN_SCENARIO_DEFAULTSTATE_H

#include "OrbiterAPI.h"

class VESSEL;

namespace standin
{

class World;
class VesselRecord;

void writeDefaultState(const World &w, const VesselRecord &v, FILEHANDLE scn);
// Hands every line of the vessel's block to its ParseScenarioLineEx.
void readDefaultState(const VESSEL &v, FILEHANDLE scn, void *status);

} // namespace standin

#endif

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

// The simulator turns a vessel by its VROT the other way round from the host's turn vector
// (the one whose cross product with an offset gives the offset's velocity): the line holds
// that vector, in the vessel's axes, negated.
inline VECTOR3 vrotOfTurn(const VECTOR3 &turn)
{
    return turn * -1.0;
}
inline VECTOR3 turnOfVrot(const VECTOR3 &vrot)
{
    return vrot * -1.0;
}

void writeDefaultState(const World &w, const VesselRecord &v, FILEHANDLE scn);
// Hands every line of the vessel's block to its ParseScenarioLineEx.
void readDefaultState(const VESSEL &v, FILEHANDLE scn, void *status);

} // namespace standin

#endif

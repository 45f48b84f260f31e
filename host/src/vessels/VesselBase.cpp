// VESSEL and VESSEL2 themselves, and the callbacks a module does not override.
#include "VesselAPI.h"
#include "core/Access.h"
#include "scenario/DefaultState.h"

// A bare VESSEL carries version 0, and fmodel is narrowed to short.
VESSEL::VESSEL(OBJHANDLE h, int fmodel)
    : flightmodel(static_cast<short>(fmodel)), version(0), hVessel(h)
{
}

VESSEL2::VESSEL2(OBJHANDLE h, int fmodel) : VESSEL(h, fmodel)
{
    // Runs after the base constructor has set 0. VesselRecord::iface2() casts to VESSEL2 only from
    // version 1 up, so without this line the frame loop would skip this object's callbacks.
    version = 1;
}

void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}

void VESSEL2::clbkSaveState(FILEHANDLE scn)
{
    // An object without a record writes nothing.
    if (standin::VesselRecord *r = standin::recordOf(this))
        standin::writeDefaultState(*standin::currentWorld(), *r, scn);
}

void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    standin::readDefaultState(*this, scn, status);
}

void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
void VESSEL2::clbkVisualCreated(VISHANDLE, int) {}
void VESSEL2::clbkVisualDestroyed(VISHANDLE, int) {}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char *)
{
    return 0;
}

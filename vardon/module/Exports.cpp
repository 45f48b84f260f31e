// The vessel class's factory, which the simulator looks up in the library by name.
#include "module/vardon.h"

#include <new>

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) vardon(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    // The host classes have no virtual destructor: destroy through the tower's own type.
    delete static_cast<vardon *>(vessel);
}

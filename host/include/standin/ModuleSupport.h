// Read-back of the library support calls a module makes (InitLib, Date2Int).
// A module never includes this; tests and tools do.
#ifndef STANDIN_MODULESUPPORT_H
#define STANDIN_MODULESUPPORT_H

#include "../OrbiterAPI.h"

namespace standin
{

// How many times Date2Int has been called in this process.
OAPIFUNC unsigned long date2IntCalls();

} // namespace standin

#endif

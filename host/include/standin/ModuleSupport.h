// The library support calls a module makes, which the simulator exports but its public headers
// leave undeclared (a module declares them itself), and their read-back. A module never
// includes this; the host, tests and tools do.
#ifndef STANDIN_MODULESUPPORT_H
#define STANDIN_MODULESUPPORT_H

#include "../OrbiterAPI.h"

// Hands a loaded module library to the host: logs its dates and runs its InitModule.
OAPIFUNC void InitLib(HINSTANCE hModule);
// "Aug 28 2016" -> 160828
OAPIFUNC int Date2Int(char *date);

namespace standin
{

// How many times Date2Int has been called in this process.
OAPIFUNC unsigned long date2IntCalls();

} // namespace standin

#endif

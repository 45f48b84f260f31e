// The functions the simulator looks up in the library by name.
#include "module/BuildDate.h"
#include "module/vardon.h"

#include <new>

namespace
{
// The host interface the library is written for.
const char interface_date[] = "Aug 28 2016";
} // namespace

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new (std::nothrow) vardon(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    // The host classes have no virtual destructor: destroy through the tower's own type.
    delete static_cast<vardon *>(vessel);
}

DLLCLBK const char *ModuleDate()
{
    static char date[BUILD_DATE_SIZE] = "";
    if (!date[0])
        FormatBuildDate(__DATE__, date, sizeof date);
    return date;
}

DLLCLBK int GetModuleVersion()
{
    static int version = 0;
    if (!version)
        version = Date2Int(const_cast<char *>(interface_date));
    return version;
}

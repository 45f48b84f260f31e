// The library's build date and the host interface it is written for, which the simulator looks
// up by name. The Linux port's SDK library gives both itself.
#include "module/platform/Sdk.h"

#if !VARDON_SDK_LINUX_PORT
#include "module/BuildDate.h"

namespace
{
// The host interface the library is written for.
char interface_date[] = "Aug 28 2016";
} // namespace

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
        version = Date2Int(interface_date);
    return version;
}
#endif

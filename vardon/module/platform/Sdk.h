// The simulator's API as the module sees it, whichever SDK it is built against: the stand-in's
// or the simulator's Windows headers, or those of the simulator's Linux port. What differs
// between them is named here, once; the rest of the module includes this header only.
#ifndef VARDON_MODULE_PLATFORM_SDK_H
#define VARDON_MODULE_PLATFORM_SDK_H

// The Linux port ships its GUI glue beside the API headers; the Windows SDK and the stand-in
// have none. Known before the API is included, since it decides what the entry unit defines.
#if __has_include("imgui_impl_glfw.h")
#define VARDON_SDK_LINUX_PORT 1
#else
#define VARDON_SDK_LINUX_PORT 0
#endif

// On the port the SDK's own library enters the module and reports its dates; one source file
// (the one that defines VARDON_LIBRARY_ENTRY_UNIT) links it in through ORBITER_MODULE.
#if VARDON_SDK_LINUX_PORT && defined(VARDON_LIBRARY_ENTRY_UNIT)
#define ORBITER_MODULE
#endif

#include "Orbitersdk.h"

#if VARDON_SDK_LINUX_PORT

#ifndef OAPINOTIF_INFO
#error "the include path mixes the Linux port's SDK headers with another SDK's OrbiterAPI.h"
#endif

#include <cstdint>

namespace sdk
{
typedef int KeyCode;
// Counts and indices of vessels and attachments.
typedef int Count;
typedef int StreamFlags;
typedef std::uint32_t Colour;
// The text an input box hands to its callback.
typedef const char *BoxText;
typedef MODULEHANDLE ModuleHandle;
} // namespace sdk

#else

namespace sdk
{
typedef DWORD KeyCode;
typedef DWORD Count;
typedef DWORD StreamFlags;
typedef DWORD Colour;
typedef char *BoxText;
typedef HINSTANCE ModuleHandle;
} // namespace sdk

// Library support the simulator exports but its public headers leave undeclared: hands a
// loaded module to the simulator, and turns a date such as "Aug 28 2016" into 160828.
OAPIFUNC void InitLib(HINSTANCE hModule);
OAPIFUNC int Date2Int(char *date);

#endif

#endif

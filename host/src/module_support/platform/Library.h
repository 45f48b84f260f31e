// Finding a loaded library's exports, and the file an address lies in. Loading itself is
// the host's one platform loader (platform/DynamicLibrary.h).
#ifndef STANDIN_MODULE_SUPPORT_PLATFORM_LIBRARY_H
#define STANDIN_MODULE_SUPPORT_PLATFORM_LIBRARY_H

#include <string>

namespace standin
{
namespace library
{

typedef void *Handle;
typedef void (*Function)();

// An exported function of the library, or null (also for a null library, which the
// platform would take as "search everything loaded").
Function symbol(Handle h, const char *name);
// The file name (without folders) of the library that holds this address, or "".
std::string fileOf(Function f);

} // namespace library
} // namespace standin

#endif

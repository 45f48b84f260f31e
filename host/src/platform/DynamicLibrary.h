// The platform's loader for vessel modules and graphics clients: DynamicLibrary.cpp is the
// only file that calls it.
#ifndef STANDIN_PLATFORM_DYNAMICLIBRARY_H
#define STANDIN_PLATFORM_DYNAMICLIBRARY_H

#include <string>

namespace standin
{

namespace dynlib
{
typedef void (*Function)();

// File name ending of a vessel module on this platform (".so", ".dll").
const char *moduleSuffix();
// Null with error set when the file cannot be loaded, or is cut short.
void *open(const std::string &path, std::string &error);
// An exported function of the library, or null (also for a null library, which the platform
// would take as "search everything loaded").
Function symbol(void *lib, const char *name);
// The file name (without folders) of the library that holds this function, or "".
std::string fileOf(Function f);
void close(void *lib);
} // namespace dynlib

} // namespace standin

#endif

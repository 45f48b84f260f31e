// The platform's loader for vessel modules and graphics clients: DynamicLibrary.cpp is the
// only file that calls it.
#ifndef STANDIN_PLATFORM_DYNAMICLIBRARY_H
#define STANDIN_PLATFORM_DYNAMICLIBRARY_H

#include <string>

namespace standin
{

namespace dynlib
{
// File name ending of a vessel module on this platform (".so", ".dll").
const char *moduleSuffix();
// Null with error set when the file cannot be loaded, or is cut short.
void *open(const std::string &path, std::string &error);
void *symbol(void *lib, const char *name);
void close(void *lib);
} // namespace dynlib

} // namespace standin

#endif

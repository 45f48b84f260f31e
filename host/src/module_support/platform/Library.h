// Loading libraries and finding their exports: dlopen here, LoadLibrary on Windows.
#ifndef STANDIN_MODULE_SUPPORT_PLATFORM_LIBRARY_H
#define STANDIN_MODULE_SUPPORT_PLATFORM_LIBRARY_H

#include <string>

namespace standin
{
namespace library
{

typedef void *Handle;
typedef void (*Function)();

// Null with error set when the library cannot be loaded.
Handle open(const std::string &path, std::string *error);
void close(Handle h);
// An exported function of the library, or null.
Function symbol(Handle h, const char *name);
// The file name (without folders) of the library that holds this address, or "".
std::string fileOf(Function f);

} // namespace library
} // namespace standin

#endif

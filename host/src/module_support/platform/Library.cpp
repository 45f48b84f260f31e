/*
 * Looks up exports through dynlib and returns them as plain function pointers, which the caller
 * casts to their real signature.
 */
#include "module_support/platform/Library.h"

#include "platform/DynamicLibrary.h"

namespace standin
{
namespace library
{

Function symbol(Handle h, const char *name)
{
    if (!h || !name)
        return nullptr;
    return reinterpret_cast<Function>(dynlib::symbol(h, name));
}

} // namespace library
} // namespace standin

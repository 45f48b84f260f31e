/*
 * Finds the file behind a function's address by asking dladdr which loaded object holds it, then
 * keeps what follows the last slash.
 */
#ifndef _WIN32
#include "module_support/platform/Library.h"

#include <dlfcn.h>

namespace standin
{
namespace library
{

std::string fileOf(Function f)
{
    Dl_info info;
    if (!f || !dladdr(reinterpret_cast<void *>(f), &info) || !info.dli_fname)
        return std::string();
    const std::string path = info.dli_fname;
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace library
} // namespace standin
#endif

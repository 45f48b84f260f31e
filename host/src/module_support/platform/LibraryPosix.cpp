#ifndef _WIN32
#include "module_support/platform/Library.h"

#include <dlfcn.h>

namespace standin
{
namespace library
{

Handle open(const std::string &path, std::string *error)
{
    Handle h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h && error) {
        const char *why = dlerror();
        *error = path + ": " + (why ? why : "cannot load");
    }
    return h;
}

void close(Handle h)
{
    if (h)
        dlclose(h);
}

Function symbol(Handle h, const char *name)
{
    if (!h || !name)
        return nullptr;
    return reinterpret_cast<Function>(dlsym(h, name));
}

std::string fileOf(Function f)
{
    Dl_info info;
    if (!f || !dladdr(reinterpret_cast<void *>(f), &info) || !info.dli_fname)
        return std::string();
    const std::string path = info.dli_fname;
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace library
} // namespace standin
#endif

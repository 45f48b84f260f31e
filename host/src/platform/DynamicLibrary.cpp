/*
 * Wraps the platform's library loader, LoadLibrary on Windows and dlopen elsewhere, behind one set
 * of functions chosen at compile time. A handle from open serves symbol and is given back through
 * close. Only open reports a reason for failure.
 */
#include "platform/DynamicLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin
{
namespace dynlib
{

#ifdef _WIN32

const char *moduleSuffix()
{
    return ".dll";
}

void *open(const std::string &path, std::string &error)
{
    HMODULE h = LoadLibraryA(path.c_str());
    if (!h)
        error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return reinterpret_cast<void *>(h);
}

void *symbol(void *lib, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(lib), name));
}

void close(void *lib)
{
    FreeLibrary(static_cast<HMODULE>(lib));
}

#else

const char *moduleSuffix()
{
    return ".so";
}

void *open(const std::string &path, std::string &error)
{
    // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call.
    // RTLD_LOCAL keeps its symbols from resolving references in libraries loaded afterwards.
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // Reading dlerror clears it, so its result is kept and tested for null.
        const char *why = dlerror();
        error = "cannot load " + path + (why ? std::string(" (") + why + ")" : std::string());
    }
    return h;
}

void *symbol(void *lib, const char *name)
{
    return dlsym(lib, name);
}

void close(void *lib)
{
    dlclose(lib);
}

#endif

} // namespace dynlib
} // namespace standin

#include "platform/DynamicLibrary.h"

#include "platform/LibraryFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace standin
{
namespace dynlib
{

namespace
{

// A file cut short would fault inside the system loader: it is refused before it.
bool cutShort(const std::string &path, std::string &error)
{
    std::string why;
    if (wholeLibraryFile(path, why))
        return false;
    error = "cannot load " + path + " (" + why + ")";
    return true;
}

} // namespace

#ifdef _WIN32

const char *moduleSuffix()
{
    return ".dll";
}

void *open(const std::string &path, std::string &error)
{
    if (cutShort(path, error))
        return nullptr;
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
    if (cutShort(path, error))
        return nullptr;
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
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

/*
 * Puts the system loader, LoadLibraryA on Windows and dlopen elsewhere, behind one set of
 * functions. A path first goes through the whole-file check and only then to the loader, whose
 * handle comes back as a plain pointer for symbol and close to take. No state is kept here, so the
 * caller holds the handle for as long as it uses the library's functions.
 */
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

Function symbol(void *lib, const char *name)
{
    if (!lib || !name)
        return nullptr;
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(lib), name));
}

std::string fileOf(Function f)
{
    HMODULE h = nullptr;
    // The first flag makes the call take f as an address inside a module, not as a name; the
    // second leaves the module's reference count alone, so no FreeLibrary is owed.
    const DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    char path[MAX_PATH] = {};
    if (!f || !GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(f), &h) ||
        !GetModuleFileNameA(h, path, sizeof path))
        return std::string();
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole name is
    // returned.
    const std::string p = path;
    return p.substr(p.find_last_of("\\/") + 1);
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
    // RTLD_NOW makes a missing symbol fail here, not at its first call; RTLD_LOCAL keeps one
    // module's exports from resolving those of libraries loaded later.
    void *h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // dlerror forgets its message once read and may give null, so it is called once and
        // tested.
        const char *why = dlerror();
        error = "cannot load " + path + (why ? std::string(" (") + why + ")" : std::string());
    }
    return h;
}

Function symbol(void *lib, const char *name)
{
    if (!lib || !name)
        return nullptr;
    return reinterpret_cast<Function>(dlsym(lib, name));
}

std::string fileOf(Function f)
{
    Dl_info info;
    if (!f || !dladdr(reinterpret_cast<void *>(f), &info) || !info.dli_fname)
        return std::string();
    const std::string path = info.dli_fname;
    return path.substr(path.find_last_of('/') + 1);
}

void close(void *lib)
{
    dlclose(lib);
}

#endif

} // namespace dynlib
} // namespace standin

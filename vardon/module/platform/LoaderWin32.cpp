// Loader services on Windows.
#ifdef _WIN32
#include "module/platform/Loader.h"

#include <windows.h>

namespace loader
{

ModuleHandle FindLoadedModule(const char *name)
{
    return name ? reinterpret_cast<ModuleHandle>(GetModuleHandleA(name)) : nullptr;
}

Function FindExport(ModuleHandle module, const char *name)
{
    if (!module || !name)
        return nullptr;
    // GetProcAddress looks in this module's export table alone, so the symbol's owner needs no
    // check.
    return reinterpret_cast<Function>(GetProcAddress(static_cast<HMODULE>(module), name));
}

ModuleHandle OwnModule()
{
    HMODULE self = nullptr;
    // The first flag makes the second argument an address inside the module, not a name, so the
    // file may be called anything; the other leaves no reference to release.
    const DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(&OwnModule), &self))
        return nullptr;
    return self;
}

} // namespace loader
#endif

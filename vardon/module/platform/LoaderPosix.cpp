// Loader services on systems with a dynamic linker (dlopen).
#ifndef _WIN32
#include "module/platform/Loader.h"

#include <dlfcn.h>
#include <link.h>

namespace loader
{
namespace
{
// The handle of an already loaded object without keeping the reference dlopen adds, as the
// Win32 lookup by name adds none either.
ModuleHandle Peek(const char *path)
{
    void *handle = dlopen(path, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle;
}

void Anchor() {}
} // namespace

ModuleHandle FindLoadedModule(const char *name)
{
    return name ? Peek(name) : nullptr;
}

Function FindExport(ModuleHandle module, const char *name)
{
    if (!module || !name)
        return nullptr;
    void *sym = dlsym(module, name);
    if (!sym)
        return nullptr;
    // dlsym also searches the module's dependencies; only the module's own exports count.
    link_map *wanted = nullptr;
    link_map *holder = nullptr;
    Dl_info info;
    if (dlinfo(module, RTLD_DI_LINKMAP, &wanted) != 0 ||
        !dladdr1(sym, &info, reinterpret_cast<void **>(&holder), RTLD_DL_LINKMAP) ||
        holder != wanted)
        return nullptr;
    return reinterpret_cast<Function>(sym);
}

ModuleHandle OwnModule()
{
    Dl_info info;
    if (!dladdr(reinterpret_cast<void *>(&Anchor), &info) || !info.dli_fname)
        return nullptr;
    return Peek(info.dli_fname);
}

} // namespace loader
#endif

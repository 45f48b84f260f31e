// Library load and unload, and the platforms' entry points that lead there.
#define VARDON_LIBRARY_ENTRY_UNIT
#include "module/platform/Sdk.h"

#if VARDON_SDK_LINUX_PORT
// ORBITER_MODULE, set for this file, links in the port's SDK library: its load hook calls the
// module's InitModule, its unload hook ExitModule, and it gives ModuleDate and
// GetModuleVersion. The tower needs neither hook.
#else
#include "module/platform/LibraryEntry.h"

namespace
{
typedef void (*ExitHook)(HINSTANCE);

// Names of an exit hook the library may export, in order of preference.
const char *const exit_hook_names[] = {"ExitModule", "opcDLLExit"};

ExitHook exit_hook = nullptr;

ExitHook FindExitHook(loader::ModuleHandle self)
{
    for (const char *name : exit_hook_names)
        if (loader::Function f = loader::FindExport(self, name))
            return reinterpret_cast<ExitHook>(f);
    return nullptr;
}
} // namespace

bool LibraryEntry(loader::ModuleHandle self, LibraryEvent event)
{
    HINSTANCE instance = static_cast<HINSTANCE>(self);
    if (event == library_attach) {
        InitLib(instance);
        exit_hook = FindExitHook(self);
    } else if (exit_hook) {
        exit_hook(instance);
    }
    return true;
}

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        LibraryEntry(hModule, library_attach);
    else if (reason == DLL_PROCESS_DETACH)
        LibraryEntry(hModule, library_detach);
    return TRUE;
}
#else
namespace
{
// The shared object has no entry point of its own; its load and unload hooks stand in.
loader::ModuleHandle own_module = nullptr;

__attribute__((constructor)) void OnLibraryLoad()
{
    own_module = loader::OwnModule();
    LibraryEntry(own_module, library_attach);
}

__attribute__((destructor)) void OnLibraryUnload()
{
    LibraryEntry(own_module, library_detach);
}
} // namespace
#endif
#endif

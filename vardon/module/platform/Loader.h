// The few loader services the module needs beyond the simulator's API, behind one seam:
// the Win32 loader on Windows, the dynamic linker elsewhere.
#ifndef VARDON_MODULE_PLATFORM_LOADER_H
#define VARDON_MODULE_PLATFORM_LOADER_H

namespace loader
{

typedef void *ModuleHandle;
typedef void (*Function)();

// A module already loaded into the process under this name, or null. Never loads one and
// takes no reference, so the handle is valid only while someone else keeps the module.
ModuleHandle FindLoadedModule(const char *name);

// The address of a function exported by that very module (not by the modules it depends on),
// or null.
Function FindExport(ModuleHandle module, const char *name);

// The module that holds this code, i.e. the tower library itself.
ModuleHandle OwnModule();

} // namespace loader

#endif

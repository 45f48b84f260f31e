// The library's load and unload routine, shared by the platforms' entry points. Built against
// the Linux port's SDK the module has neither: that SDK's own library enters it.
#ifndef VARDON_MODULE_PLATFORM_LIBRARYENTRY_H
#define VARDON_MODULE_PLATFORM_LIBRARYENTRY_H

#include "module/platform/Loader.h"

enum LibraryEvent { library_attach, library_detach };

// Attach: hands the library to the host and finds the library's exit hook, if it exports one.
// Detach: calls that hook. Always succeeds.
bool LibraryEntry(loader::ModuleHandle self, LibraryEvent event);

#endif

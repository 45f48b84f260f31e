// A library with the tower's own entry routine and some of the hooks a module may export.
// Each hook appends its name and the handle it was given to an environment variable of the
// process, where the test reads it after the dynamic linker has run.
#include "Orbitersdk.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void Record(const char *variable, const char *hook, HINSTANCE module)
{
    const char *before = std::getenv(variable);
    std::string value = before ? before : "";
    char entry[64];
    std::snprintf(entry, sizeof entry, "%s%s %p", value.empty() ? "" : ";", hook,
                  static_cast<void *>(module));
    value += entry;
    setenv(variable, value.c_str(), 1);
}
} // namespace

#ifdef HOOK_INIT_MODULE
DLLCLBK void InitModule(HINSTANCE module)
{
    Record("VARDON_TEST_INIT_HOOKS", "InitModule", module);
}
#endif

#ifdef HOOK_EXIT_MODULE
DLLCLBK void ExitModule(HINSTANCE module)
{
    Record("VARDON_TEST_EXIT_HOOKS", "ExitModule", module);
}
#endif

#ifdef HOOK_OPC_DLL_EXIT
DLLCLBK void opcDLLExit(HINSTANCE module)
{
    Record("VARDON_TEST_EXIT_HOOKS", "opcDLLExit", module);
}
#endif

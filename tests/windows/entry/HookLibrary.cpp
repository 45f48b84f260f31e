// A library with the tower's own entry routine and some of the hooks a module may
// export. Each hook leaves its name and the handle it was given in an environment
// variable of the process, where the test reads it after the loader has run.
#include "Orbitersdk.h"

#include <cstdio>
#include <cstring>

namespace
{
void Record(const char *variable, const char *hook, HINSTANCE module)
{
    char value[128] = "";
    GetEnvironmentVariableA(variable, value, sizeof value);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%s%s %p", value[0] ? ";" : "", hook,
                  static_cast<void *>(module));
    if (std::strlen(value) + std::strlen(entry) < sizeof value)
        std::strcat(value, entry);
    SetEnvironmentVariableA(variable, value);
}
} // namespace

DLLCLBK void InitModule(HINSTANCE module)
{
    Record("VARDON_TEST_INIT_HOOKS", "InitModule", module);
}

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

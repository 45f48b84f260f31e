// A library with the tower's own entry routine and some of the hooks a module may export.
// Each hook appends its name and the handle it was given to an environment variable of the
// process, where the test reads it after the loader has run.
#include "Orbitersdk.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// The process environment of the loader (on Windows not the C runtime's copy of it).
std::string variableValue(const char *name)
{
#ifdef _WIN32
    char value[128] = "";
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n < sizeof value ? std::string(value, n) : std::string();
#else
    const char *value = std::getenv(name);
    return value ? value : "";
#endif
}

void setVariable(const char *name, const std::string &value)
{
#ifdef _WIN32
    SetEnvironmentVariableA(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

void recordHook(const char *variable, const char *hook, HINSTANCE module)
{
    std::string value = variableValue(variable);
    char entry[64];
    std::snprintf(entry, sizeof entry, "%s%s %p", value.empty() ? "" : ";", hook,
                  static_cast<void *>(module));
    setVariable(variable, value + entry);
}
} // namespace

#ifdef HOOK_INIT_MODULE
DLLCLBK void InitModule(HINSTANCE module)
{
    recordHook("VARDON_TEST_INIT_HOOKS", "InitModule", module);
}
#endif

#ifdef HOOK_EXIT_MODULE
DLLCLBK void ExitModule(HINSTANCE module)
{
    recordHook("VARDON_TEST_EXIT_HOOKS", "ExitModule", module);
}
#endif

#ifdef HOOK_OPC_DLL_EXIT
DLLCLBK void opcDLLExit(HINSTANCE module)
{
    recordHook("VARDON_TEST_EXIT_HOOKS", "opcDLLExit", module);
}
#endif

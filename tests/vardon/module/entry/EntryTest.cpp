// The module's library entry routine on the platform's loader (the dynamic linker, or the
// Windows loader): what runs when the simulator loads and releases a module library.
#include "Orbitersdk.h"
#include "TestFolder.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace
{
const char init_hooks[] = "VARDON_TEST_INIT_HOOKS";
const char exit_hooks[] = "VARDON_TEST_EXIT_HOOKS";

// The loader and process environment calls the test makes, on either platform.
#ifdef _WIN32
using Library = HMODULE;

Library loadLibrary(const char *file)
{
    return LoadLibraryA(file);
}

bool unloadLibrary(Library lib)
{
    return FreeLibrary(lib);
}

std::string loadError()
{
    return "error " + std::to_string(GetLastError());
}

// The hooks write the process environment of the loader, not the C runtime's copy.
std::string variableValue(const char *name)
{
    char value[256] = "";
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n < sizeof value ? std::string(value, n) : std::string();
}

void clearVariable(const char *name)
{
    SetEnvironmentVariableA(name, nullptr);
}
#else
using Library = void *;

Library loadLibrary(const char *file)
{
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

bool unloadLibrary(Library lib)
{
    return dlclose(lib) == 0;
}

std::string loadError()
{
    return dlerror();
}

std::string variableValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void clearVariable(const char *name)
{
    unsetenv(name);
}
#endif

std::string hookCall(const char *hook, Library module)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %p", hook, static_cast<void *>(module));
    return text;
}

struct HookCase {
    const char *name;
    const char *library;
    const char *exit_hook; // the one hook that runs on unload, or empty
};

void PrintTo(const HookCase &c, std::ostream *os)
{
    *os << c.name;
}

const HookCase hook_cases[] = {
    {"ExitModule", HOOKS_EXIT_MODULE_FILE, "ExitModule"},
    {"OpcDLLExit", HOOKS_OPC_DLL_EXIT_FILE, "opcDLLExit"},
    {"ExitModuleBeforeOpcDLLExit", HOOKS_BOTH_FILE, "ExitModule"},
    {"NoExitHook", HOOKS_NONE_FILE, ""},
#ifdef HOOKS_BORROWED_FILE
    // A library the module depends on exports ExitModule: not the module's own, not called.
    {"HookOfADependencyIsNotTheModules", HOOKS_BORROWED_FILE, ""},
#endif
};

// The host's log goes to a simulator folder of the test's own.
class ExitHook : public ::testing::TestWithParam<HookCase>
{
protected:
    void SetUp() override
    {
        folder_ = std::make_unique<test_support::TestFolder>("vardon-entry-");
        sim_ = std::make_unique<standin::Sim>(folder_->root());
        clearVariable(init_hooks);
        clearVariable(exit_hooks);
    }
    void TearDown() override
    {
        sim_.reset();
        folder_.reset();
    }

    std::unique_ptr<test_support::TestFolder> folder_;
    std::unique_ptr<standin::Sim> sim_;
};

TEST_P(ExitHook, RunsOnUnloadWithTheLibrarysHandle)
{
    Library lib = loadLibrary(GetParam().library);
    ASSERT_NE(lib, nullptr) << GetParam().library << ": " << loadError();
    // Loading handed the library to the host, whose InitLib found the library's InitModule.
    EXPECT_EQ(variableValue(init_hooks), hookCall("InitModule", lib));
    EXPECT_EQ(variableValue(exit_hooks), "");

    ASSERT_TRUE(unloadLibrary(lib));
    const std::string expected = GetParam().exit_hook[0] ? hookCall(GetParam().exit_hook, lib) : "";
    EXPECT_EQ(variableValue(exit_hooks), expected);
}

INSTANTIATE_TEST_SUITE_P(Loader, ExitHook, ::testing::ValuesIn(hook_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

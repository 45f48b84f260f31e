// The module's library entry routine on the dynamic linker: what runs when the simulator
// loads and releases a module library.
#include "Orbitersdk.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

namespace
{
const char init_hooks[] = "VARDON_TEST_INIT_HOOKS";
const char exit_hooks[] = "VARDON_TEST_EXIT_HOOKS";

std::string Variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string HookCall(const char *hook, void *module)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %p", hook, module);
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
    // A library the module depends on exports ExitModule: not the module's own, not called.
    {"HookOfADependencyIsNotTheModules", HOOKS_BORROWED_FILE, ""},
};

// The host's log goes to a simulator folder of the test's own.
class ExitHook : public ::testing::TestWithParam<HookCase>
{
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("vardon-entry-" + std::to_string(getpid()) + "-" + GetParam().name);
        std::filesystem::create_directories(root_);
        sim_ = std::make_unique<standin::Sim>(root_.string());
        unsetenv(init_hooks);
        unsetenv(exit_hooks);
    }
    void TearDown() override
    {
        sim_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path root_;
    std::unique_ptr<standin::Sim> sim_;
};

TEST_P(ExitHook, RunsOnUnloadWithTheLibrarysHandle)
{
    void *lib = dlopen(GetParam().library, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // Loading handed the library to the host, whose InitLib found the library's InitModule.
    EXPECT_EQ(Variable(init_hooks), HookCall("InitModule", lib));
    EXPECT_EQ(Variable(exit_hooks), "");

    ASSERT_EQ(dlclose(lib), 0);
    const std::string expected = GetParam().exit_hook[0] ? HookCall(GetParam().exit_hook, lib) : "";
    EXPECT_EQ(Variable(exit_hooks), expected);
}

INSTANTIATE_TEST_SUITE_P(Posix, ExitHook, ::testing::ValuesIn(hook_cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

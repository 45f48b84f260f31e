// The module's library entry routine on the real Windows loader: what runs when the
// simulator loads and frees a module library.
#include "Orbitersdk.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

namespace
{

const char INIT_HOOKS[] = "VARDON_TEST_INIT_HOOKS";
const char EXIT_HOOKS[] = "VARDON_TEST_EXIT_HOOKS";

std::string Variable(const char *name)
{
    char value[256] = "";
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n < sizeof value ? std::string(value, n) : std::string();
}

std::string HookCall(const char *hook, HMODULE module)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %p", hook, static_cast<void *>(module));
    return text;
}

// The host's log goes to a simulator folder of the test's own.
class EntryRoutine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() /
                ("vardon-entry-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(root_);
        sim_ = std::make_unique<standin::Sim>(root_.string());
        SetEnvironmentVariableA(INIT_HOOKS, nullptr);
        SetEnvironmentVariableA(EXIT_HOOKS, nullptr);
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

struct HookCase {
    const char *name;
    const char *library;
    const char *exit_hook; // the one hook that runs on detach, or empty
};

void PrintTo(const HookCase &c, std::ostream *os)
{
    *os << c.name;
}

const HookCase HOOK_CASES[] = {
    {"ExitModule", HOOKS_EXIT_MODULE_FILE, "ExitModule"},
    {"opcDLLExit", HOOKS_OPC_DLL_EXIT_FILE, "opcDLLExit"},
    {"ExitModuleBeforeOpcDLLExit", HOOKS_BOTH_FILE, "ExitModule"},
    {"NoExitHook", HOOKS_NONE_FILE, ""},
};

class ExitHook : public EntryRoutine, public ::testing::WithParamInterface<HookCase>
{
};

TEST_P(ExitHook, RunsOnDetachWithTheLibrarysHandle)
{
    HMODULE lib = LoadLibraryA(GetParam().library);
    ASSERT_NE(lib, nullptr) << GetParam().library << " error " << GetLastError();
    // Attach handed the library to the host, whose InitLib found the library's InitModule.
    EXPECT_EQ(Variable(INIT_HOOKS), HookCall("InitModule", lib));
    EXPECT_EQ(Variable(EXIT_HOOKS), "");

    ASSERT_TRUE(FreeLibrary(lib));
    const std::string expected = GetParam().exit_hook[0] ? HookCall(GetParam().exit_hook, lib) : "";
    EXPECT_EQ(Variable(EXIT_HOOKS), expected);
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitHook, ::testing::ValuesIn(HOOK_CASES),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

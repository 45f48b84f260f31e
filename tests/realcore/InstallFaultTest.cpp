// A tower module that is missing or does not load is told as a build or install fault, with
// what the simulator said, and never as a flight that went wrong.
#include "CoreRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using namespace realcore;

TEST(RealCoreInstall, AMissingModuleIsAnInstallFaultAndTheCoreIsNotStarted)
{
    const std::string folder = freshFolder("missing-module");
    std::filesystem::remove(folder + "/Modules/libvardon.so");
    const CoreRun run = flyCore(folder, "Vardon/default", 1);
    EXPECT_EQ(run.fault, Fault::Install);
    EXPECT_NE(run.fault_text.find("no Modules/libvardon.so in " + folder), std::string::npos)
        << run.fault_text;
    EXPECT_EQ(run.exit_code, -1) << "the simulator was not started";
}

TEST(RealCoreInstall, AModuleTheCoreCannotLoadIsAnInstallFaultWithItsOutputAndLog)
{
    const std::string folder = freshFolder("broken-module");
    writeFile(folder + "/Modules/libvardon.so", "not a shared object\n");
    const CoreRun run = flyCore(folder, "Vardon/default", 1);
    EXPECT_EQ(run.fault, Fault::Install) << faultName(run.fault) << ": " << run.fault_text;
    EXPECT_NE(run.fault_text.find("Could not load vessel module"), std::string::npos)
        << run.fault_text;
    EXPECT_NE(run.fault_text.find("--- Orbiter.log"), std::string::npos);
}

TEST(RealCoreInstall, TheInstalledModuleIsTheOneBuiltAgainstThePortsSdk)
{
    const std::string installed =
        test_support::readBytes(installedFolder() + "/Modules/libvardon.so");
    ASSERT_FALSE(installed.empty()) << "no module in " << installedFolder();
    EXPECT_EQ(installed, test_support::readBytes(REALCORE_MODULE_BUILT));
}

} // namespace

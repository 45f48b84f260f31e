// Runs in a simulator folder where something the tower needs is missing or broken: the
// runner says what the host could not do, and never reads a plain vessel as the tower.
#include "RunSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace
{

#ifdef _WIN32
// Most tests here copy the simulator folder into scratch space, spoil one file of the copy, run
// the simulator on it and compare the outcome with what that damage should cause. The paths below
// are relative to the folder's root and are joined to the copy's root, so the shipped folder stays
// as it was. A missing module has to stop the run, while a bad mesh or an outdated key lets it go
// on with a warning. The scenario test needs no copy, and the last test goes through the program's
// command line, since it has to tell the two output streams apart.
const char kModule[] = "Modules/vardon.dll";
#else
const char kModule[] = "Modules/vardon.so";
#endif
const char kMesh[] = "Meshes/quellin/vardon.msh";
const char kClassFile[] = "Config/Vessels/vardon.cfg";

// A copy of the build's simulator folder in the scratch folder, to be spoiled.
std::string copyRoot(const simtest::Scratch &scratch)
{
    const std::string root = scratch.path("root");
    // fs::copy makes just the last folder of its target path, so the root has to exist before the
    // loop.
    fs::create_directories(root);
    for (const char *dir : {"Config", "Modules", "Meshes", "Scenarios"}) {
        // Without the recursive option the folders below these four, such as Config/Vessels, would
        // be left out of the copy.
        fs::copy(fs::path(SIM_TEST_ROOT) / dir, fs::path(root) / dir, fs::copy_options::recursive);
    }
    return root;
}

void writeFile(const std::string &path, const std::string &text)
{
    // Binary mode keeps each newline as one byte on Windows too. The temporary stream closes at
    // the end of this statement, so the text is on disk before a run reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A mesh of one triangle: far fewer groups than the tower's rig moves.
const char kOneGroupMesh[] = "MSHX1\nGROUPS 1\nGEOM 3 1\n0 0 0 0 1 0\n1 0 0 0 1 0\n"
                             "0 0 1 0 1 0\n0 2 1\nMATERIALS 0\nTEXTURES 0\n";

// Each case must end with status 1 and no step taken, and the error has to carry both the runner's
// own sentence and the detail that belongs to the damage.
TEST(FaultyFolder, ATowerWithoutItsModuleStopsTheRunWithTheHostsReason)
{
    struct Case {
        const char *what;
        std::function<void(const std::string &root)> spoil;
        const char *reason;
    } cases[] = {
        {"module missing", [](const std::string &root) { fs::remove(root + "/" + kModule); },
         "cannot load"},
        {"module broken",
         [](const std::string &root) { writeFile(root + "/" + kModule, "not a library\n"); },
         "cannot load"},
        {"module cut short",
         [](const std::string &root) {
             // The module is read whole and written back under the same name with its first 1000
             // bytes, so it still begins like the real one. Its reason must be "cut short", which
             // sets it apart from a file that was no library to begin with.
             const std::string whole = simtest::readBytes(root + "/" + kModule);
             writeFile(root + "/" + kModule, whole.substr(0, 1000));
         },
         "cut short"},
        {"wrong Module line",
         [](const std::string &root) {
             // This replaces the whole class file. The expected reason is the wrong name itself,
             // so the message must quote what the file asked for.
             writeFile(root + "/" + kClassFile, "ClassName = vardon\nModule = vardonx\n");
         },
         "vardonx"},
        {"no Module line",
         [](const std::string &root) {
             writeFile(root + "/" + kClassFile, "ClassName = vardon\nMass = 1000\n");
         },
         "its class file names no Module"},
    };
    for (const Case &c : cases) {
        // A new scratch folder for each case keeps the damage of one from reaching the next.
        simtest::Scratch scratch;
        sim::Options o = simtest::quietRun();
        o.root = copyRoot(scratch);
        // The spoiling has to come after the copy, which brings in the good files, and before the
        // run, which loads them.
        c.spoil(o.root);
        std::string printed;
        const sim::RunResult r = simtest::run(o, &printed);
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_NE(r.error.find("the tower's module could not be loaded for Vardon"),
                  std::string::npos)
            << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
        // Zero steps shows that the run was refused at loading and did not start without the
        // tower's module.
        EXPECT_EQ(r.steps, 0) << c.what;
        // With no Module line there is no library to try, so the host's "cannot load" line is not
        // expected for that case.
        if (std::string(c.what) != "no Module line") {
            EXPECT_NE(printed.find("host: Vessel Vardon (class vardon): cannot load"),
                      std::string::npos)
                << c.what << ": the host's own line reaches the console\n"
                << printed;
        }
    }
}

TEST(FaultyFolder, MeshFaultsReachTheConsoleAndTheReportSaysWhyItHasNoDrawings)
{
    struct Case {
        const char *what;
        const char *mesh;
        const char *warning;
    } cases[] = {
        {"unreadable mesh", "MSHX1\nGROUPS 2\nGEOM 3 x\n", "host: Mesh for Vardon not loaded: "},
        {"too few groups", kOneGroupMesh, "which has 1 groups"},
    };
    for (const Case &c : cases) {
        simtest::Scratch scratch;
        sim::Options o = simtest::quietRun();
        o.root = copyRoot(scratch);
        // The mesh alone is replaced; the module and class file stay good, so the run itself can
        // succeed.
        writeFile(o.root + "/" + kMesh, c.mesh);
        o.end = 8;
        o.report = scratch.path("report");
        std::string printed;
        const sim::RunResult r = simtest::run(o, &printed);
        // A mesh fault costs the drawings, not the run: the status must still be 0.
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.error;
        EXPECT_NE(printed.find(c.warning), std::string::npos) << c.what << "\n" << printed;
        // This has to stop the test when the list is empty, because front() is called on it below.
        ASSERT_FALSE(r.record.host_warnings.empty()) << c.what;
        const std::string html = simtest::readBytes(o.report + "/index.html");
        // Just the first 30 characters of the warning are looked for, so the page may differ from
        // the record after them.
        EXPECT_NE(html.find(r.record.host_warnings.front().substr(0, 30)), std::string::npos)
            << c.what << ": the report lists the host's warnings";
        if (std::string(c.what) == "unreadable mesh") {
            // The bad mesh text has its fault in "GEOM 3 x", which is the third line, hence the 3
            // after the file name.
            EXPECT_NE(printed.find("vardon.msh:3:"), std::string::npos)
                << "the mesh's file and line\n"
                << printed;
            EXPECT_NE(html.find("mesh was not loaded"), std::string::npos);
        }
    }
}

TEST(FaultyFolder, AScenarioThatCannotBeOpenedSaysSoAndHowToNameTheFolder)
{
    // The scratch folder comes before the table because the second case takes its root from it.
    simtest::Scratch scratch;
    struct Case {
        std::string root, scenario;
        bool hint;
    } cases[] = {
        {SIM_TEST_ROOT, "no-such.scn", false},
        {scratch.path("empty"), "", true},
    };
    fs::create_directories(scratch.path("empty"));
    for (const Case &c : cases) {
        sim::Options o = simtest::quietRun();
        o.root = c.root;
        o.scenario = c.scenario;
        const sim::RunResult r = simtest::run(o);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.error.find(": cannot open the scenario file"), std::string::npos) << r.error;
        // A file that could not be opened has no line to point at, so the message must not show a
        // line number of 0.
        EXPECT_EQ(r.error.find(":0:"), std::string::npos) << r.error;
        // Comparing the two truth values checks both ways: the hint must appear for the empty root
        // and must be absent when the root is good and just the scenario's name is wrong.
        EXPECT_EQ(r.error.find("--root DIR") != std::string::npos, c.hint) << r.error;
    }
}

} // namespace

namespace
{

TEST(FaultyFolder, HostWarningsGoToStandardErrorAreCountedAndFailAStrictRun)
{
    simtest::Scratch scratch;
    const std::string root = copyRoot(scratch);
    const std::string launcher = root + "/Config/Vessels/VardonLauncher.cfg";
    // An outdated fuel key: the launcher then has no tank, and its scenario's PRPLEVEL fills
    // none; nothing else would tell.
    std::string cfg = simtest::readBytes(launcher);
    cfg.replace(cfg.find("PropellantResource1"), 19, "FuelCapacity");
    writeFile(launcher, cfg);
    const std::string args = "--no-progress --end 3 --root \"" + root + "\"";
    const simtest::Program plain = simtest::runProgram(args, scratch);
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.err.find("host: " + launcher + ":7: the key \"FuelCapacity\" is not one"),
              std::string::npos)
        << plain.err;
    EXPECT_EQ(plain.out.find("host: "), std::string::npos) << "warnings are not events";
    EXPECT_NE(plain.out.find("  warnings  2 from the host"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("lights on"), std::string::npos) << "events on standard output";
    EXPECT_EQ(plain.err.find("lights on"), std::string::npos);

    const simtest::Program strict = simtest::runProgram(args + " --strict", scratch);
    // The same arguments gave status 0 without --strict, so the 3 comes from the warnings alone.
    EXPECT_EQ(strict.status, 3) << strict.err;
    EXPECT_NE(strict.err.find("--strict"), std::string::npos) << strict.err;
    // A folder the host reads without a word runs under --strict as without it.
    EXPECT_EQ(simtest::runProgram("--quiet --end 3 --strict", scratch).status, 0);
}

} // namespace

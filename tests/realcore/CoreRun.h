// Flights in the real simulator core: a scenario and its pilot script played by vardon-sim in
// the stand-in, which writes the same pilot as a Lua scenario script, then flown headless in a
// copy of the simulator folder that the build installed the tower into.
#ifndef REALCORE_CORERUN_H
#define REALCORE_CORERUN_H

#include "TestFolder.h"
#include "run/Runner.h"

#include <string>
#include <utility>
#include <vector>

namespace realcore
{

// Why a run in the core told nothing about the tower. Anything but None is a fault of the
// build, the install or the machine, never a failed catch.
enum class Fault { None, Install, Timeout, Display, Core, Script };

struct PilotLine {
    double t;
    std::string text;
};

struct CoreRun {
    Fault fault = Fault::None;
    // What went wrong, with the simulator's output and log.
    std::string fault_text;
    int exit_code = -1;
    double wall_s = 0;
    // The run's simulator folder, and what the simulator left there.
    std::string folder, log, out, err, saved;
    // The lines the Lua pilot wrote to the log.
    std::vector<PilotLine> pilot;
};

struct Flight {
    Flight(std::string scenario_, std::string script_, double end, std::string name_)
        : scenario(std::move(scenario_)), script(std::move(script_)), end_s(end),
          name(std::move(name_))
    {
    }
    // Below Scenarios/ of both simulator folders, without ".scn".
    std::string scenario;
    // The pilot script for both hosts; empty: the one beside the scenario.
    std::string script;
    // Simulation time the flight ends at, seconds.
    double end_s = 0;
    // A name for the run's folder and scripts, unique among the suite's tests.
    std::string name;
    // Another scenario than the shipped one: a file for the stand-in, a text for the core.
    std::string standin_file, core_text;
};

struct BothRuns {
    sim::RunResult standin;
    // The scenario as the stand-in saved it at the end.
    std::string standin_saved;
    CoreRun core;
};

// The step both hosts fly with, seconds.
constexpr double kStep_s = 0.01;

// A fresh copy of the installed simulator folder under this run's name.
std::string freshFolder(const std::string &name);
// The installed simulator folder itself.
std::string installedFolder();
// The stand-in's simulator folder of the build.
std::string standinFolder();

// Flies scenario (below folder's Scenarios/, without ".scn") in the core, for end_s seconds.
CoreRun flyCore(const std::string &folder, const std::string &scenario, double end_s);
// Plays the flight in the stand-in; writes the pilot as a Lua script to lua and the end state
// to save, when they are given.
sim::RunResult flyStandin(const Flight &flight, const std::string &lua = "",
                          const std::string &save = "");
// Plays the flight in the stand-in, then in the core with the Lua pilot the stand-in wrote.
BothRuns flyBoth(const Flight &flight);

// The flight that goes on from the end of a first one: each host loads its own save of it (the
// stand-in's file, the core's text) and plays this pilot for seconds more.
Flight flightOnFrom(const Flight &first, const BothRuns &flown, std::string name, double seconds,
                    const std::string &pilot);

// The scenario text with its environment running Script/<script>.lua instead of any other.
std::string withScript(const std::string &scenario_text, const std::string &script);

// The first line of the pilot that starts with prefix, or null.
const PilotLine *firstLine(const CoreRun &run, const std::string &prefix);
// The lines of a vessel's block in a saved scenario, blanks trimmed; empty when absent.
std::vector<std::string> shipLines(const std::string &scenario_text, const std::string &ship);
// The value of key in those lines (the rest of the line after it), or "" when absent.
std::string shipValue(const std::vector<std::string> &lines, const std::string &key);

void writeFile(const std::string &path, const std::string &text);

const char *faultName(Fault f);

} // namespace realcore

// Stops a test whose run in the core had a fault: it says what, never that the catch failed.
#define ASSERT_FLEW(run)                                                                           \
    ASSERT_EQ((run).fault, realcore::Fault::None)                                                  \
        << realcore::faultName((run).fault) << ": " << (run).fault_text

#endif

// The command line of vardon-sim.
#ifndef SIM_CLI_OPTIONS_H
#define SIM_CLI_OPTIONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace sim
{

struct Options {
    // The simulator folder (Config/, Modules/, Meshes/, Scenarios/).
    std::string root = ".";
    // Empty: the default scenario of the root.
    std::string scenario;
    // Empty: the .pilot file beside the scenario, if there is one.
    std::string script;
    double step = 0.01;
    // Negative: the script's end.
    double end = -1;
    double warp = 1;
    std::uint64_t seed = 1;
    std::string save, csv, events, report;
    // The pilot as played, written as a Lua scenario script for the simulator.
    std::string lua;
    long every = 1;
    bool quiet = false;
    bool stats = false;
    // Any warning of the host fails the run.
    bool strict = false;
    // A progress bar on a terminal; off with --no-progress.
    bool progress = true;
};

enum class Parsed { Run, Help, Error };

// Reads argv; on Error, error says what is wrong.
Parsed parseOptions(int argc, const char *const *argv, Options &out, std::string &error);
const char *helpText();
// Every option the parser reads, by its long name ("--step"), from the parser's own tables.
std::vector<std::string> optionNames();

// Scenario of a run with no scenario named, relative to the simulator folder.
extern const char *const kDefaultScenario;

} // namespace sim

#endif

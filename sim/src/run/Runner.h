// One run of vardon-sim: load the scenario, play the script, watch the tower, write what
// was asked for.
#ifndef SIM_RUN_RUNNER_H
#define SIM_RUN_RUNNER_H

#include "cli/Options.h"
#include "events/Event.h"
#include "observe/Sample.h"
#include "run/Record.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sim
{

// The exit status of a run that ended with warnings of the host under --strict.
inline constexpr int kStrictFailure = 3;

struct RunResult {
    // 0 when the run ended, 1 when the scenario, the script or an output failed, 3 when it
    // ended but the host warned and the options are strict.
    int status = 1;
    std::string error;
    std::vector<Event> events;
    std::vector<std::string> summary;
    // The last sample and the names its vessel ids refer to.
    Sample last;
    NameBook names;
    Record record;
    long steps = 0;
    // Wall time of the run, less what counting allocations took.
    double wall_s = 0;
    // Heap allocations made inside the host's steps, and in the runner's own work around
    // them, when counting is on.
    std::uint64_t step_allocations = 0, runner_allocations = 0;
    // Of the step allocations, those made by the tower module's own code and those made
    // inside host functions it called; and whether they could be told apart.
    std::uint64_t module_own_allocations = 0, module_host_allocations = 0;
    bool module_attributed = false;
};

// Prints events, progress and summary to out and err as the options say.
RunResult runSimulation(const Options &options, std::FILE *out, std::FILE *err);

} // namespace sim

#endif

// vardon-sim: flies a scenario headless and tells what the tower did.
#include "cli/Options.h"
#include "run/AllocationCount.h"
#include "run/Runner.h"

#include <cstdio>
#include <string>

namespace
{

// Gives 0 for a run without steps instead of dividing by zero; 30 allocations over 12 steps give
// 2.5.
double perStep(std::uint64_t n, double steps)
{
    return steps > 0 ? static_cast<double>(n) / steps : 0.0;
}

// Divides the run's totals by its step count, kept as a double so that fractions of an allocation
// per step show.
void printStats(const sim::RunResult &r)
{
    const double steps = static_cast<double>(r.steps);
    std::printf("Stats\n");
    std::printf("  steps     %ld in %.3f s of wall time: %.0f steps per second\n", r.steps,
                r.wall_s, r.wall_s > 0 ? steps / r.wall_s : 0.0);
    // The flag is set by a static object in CountingNew.cpp, which is compiled out under
    // AddressSanitizer and on Windows. Without this return the untouched counters would print as
    // zeros and read as a run that never allocates.
    if (!sim::g_counting_allocations) {
        std::printf("  heap      not counted in this build\n");
        return;
    }
    std::printf("  heap      %.3f allocations per step inside the host's steps (pre-steps of "
                "every vessel included), %llu in all\n",
                perStep(r.step_allocations, steps),
                static_cast<unsigned long long>(r.step_allocations));
    // The split between the tower's code and the host functions it calls is shown only when the
    // run attributed allocations; otherwise the total stands alone.
    if (r.module_attributed) {
        std::printf("            of them %.3f per step by the tower's own code (its pre-step "
                    "among it), %llu in all,\n",
                    perStep(r.module_own_allocations, steps),
                    static_cast<unsigned long long>(r.module_own_allocations));
        std::printf("            and %.3f per step inside host functions the tower called\n",
                    perStep(r.module_host_allocations, steps));
    }
    std::printf("            %.3f per step in the runner's own sampling, events and output\n",
                perStep(r.runner_allocations, steps));
}

} // namespace

// Exit status is 0 for help or a finished run, 2 for bad options, and otherwise the status the run
// reported. Failure messages go to stderr, apart from the output on stdout.
int main(int argc, char **argv)
{
    sim::Options options;
    std::string error;
    switch (sim::parseOptions(argc, argv, options, error)) {
    case sim::Parsed::Help:
        std::fputs(sim::helpText(), stdout);
        return 0;
    case sim::Parsed::Error:
        std::fprintf(stderr, "vardon-sim: %s (see --help)\n", error.c_str());
        return 2;
    case sim::Parsed::Run:
        break;
    }
    const sim::RunResult r = sim::runSimulation(options, stdout, stderr);
    if (r.status != 0) {
        std::fprintf(stderr, "vardon-sim: %s\n", r.error.c_str());
        return r.status;
    }
    // Reached only after a run with status 0, so a failed run prints no statistics.
    if (options.stats) {
        printStats(r);
    }
    return 0;
}

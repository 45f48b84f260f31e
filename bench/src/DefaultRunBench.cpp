// The bundled launch and catch flown end to end by the runner, as `vardon-sim` with no
// argument flies it (quiet): load, pilot script, every step watched for events, summary.
#include "BenchWorld.h"
#include "Probe.h"

#include "run/Runner.h"

#include <cstdio>
#include <stdexcept>

namespace bench
{
namespace
{

// One whole run per probe: its allocations are counted over the run.
constexpr long kRunsProbed = 1;

void BM_DefaultRun(benchmark::State &state)
{
    dropWorld();
    sim::Options options;
    options.root = simRoot();
    options.quiet = true;
    options.progress = false;
    std::FILE *sink = std::fopen("/dev/null", "w");
    if (!sink)
        throw std::runtime_error("cannot open /dev/null");
    long steps = 0, runs = 0;
    double simulated_s = 0, flying_s = 0;
    auto run = [&] {
        const sim::RunResult r = sim::runSimulation(options, sink, sink);
        if (r.status != 0)
            throw std::runtime_error("the default run failed: " + r.error);
        steps = r.steps;
        simulated_s = double(r.steps) * options.step;
        flying_s += r.wall_s;
        ++runs;
    };
    for (auto _ : state)
        run();
    // Rates over the whole run, loading included: steps per second, and simulated seconds
    // per second, which is how many times faster than real time the run goes.
    state.counters["steps/s"] =
        benchmark::Counter(double(steps), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["x-real-time"] =
        benchmark::Counter(simulated_s, benchmark::Counter::kIsIterationInvariantRate);
    // The flight alone, as the runner times it: from the first step to the last.
    state.counters["flight-x-real-time"] = simulated_s * double(runs) / flying_s;
    Probe(state, "DefaultRun", Allocations::Allowed, kRunsProbed).measure(run);
    std::fclose(sink);
}

} // namespace

BENCHMARK(BM_DefaultRun)->Unit(benchmark::kMillisecond);

} // namespace bench

// The yardstick: the stand-in host's own step of a world of plain vessels (no module), per
// vessel, beside which the tower's share of a frame is read.
#include "BenchWorld.h"
#include "Probe.h"

namespace bench
{
namespace
{

const long kWorldSizes[] = {10, 1000, 100000};
// A host step of 100,000 vessels takes long under Valgrind: fewer runs there.
constexpr long kBigWorld = 100000;
constexpr long kBigWorldRuns = 5;

void BM_HostStep(benchmark::State &state)
{
    const long n = long(state.range(0));
    standin::Sim &sim = crowdWorld(n);
    timeAndProbe(
        state, "HostStep/" + std::to_string(n), Allocations::Allowed, [&] { sim.step(kStep_s); },
        n >= kBigWorld ? kBigWorldRuns : kProbeRuns);
    state.counters["per-vessel"] = benchmark::Counter(
        double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (long n : kWorldSizes)
        b->Arg(n);
}

} // namespace

BENCHMARK(BM_HostStep)->Apply(sizes);

} // namespace bench

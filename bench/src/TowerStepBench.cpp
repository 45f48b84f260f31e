// The tower's pre-step, called as the host calls it once per frame, in each of its duties;
// and the catch scan as the host's list of vessels grows.
#include "BenchWorld.h"
#include "Probe.h"

#include <string>

namespace bench
{
namespace
{

// Vessels in the host's list ahead of the target in the crowded worlds.
const long kCrowds[] = {10, 1000, 100000};

void preSteps(benchmark::State &state, Duty duty, long crowd, const std::string &name)
{
    TowerWorld &w = towerWorld(duty, crowd);
    timeAndProbe(state, name, Allocations::None, [&] { w.preStep(kStep_s); });
    if (crowd > 0)
        // Time per vessel in the host's list: the catch scan's share.
        state.counters["per-vessel"] =
            benchmark::Counter(double(crowd), benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

void BM_PreStepIdle(benchmark::State &state)
{
    preSteps(state, Duty::Idle, 0, "PreStepIdle");
}
void BM_PreStepHolding(benchmark::State &state)
{
    preSteps(state, Duty::Holding, 0, "PreStepHolding");
}
void BM_PreStepVenting(benchmark::State &state)
{
    preSteps(state, Duty::Venting, 0, "PreStepVenting");
}
void BM_PreStepTracking(benchmark::State &state)
{
    preSteps(state, Duty::Tracking, 0, "PreStepTracking");
}
void BM_PreStepTrackingCrowd(benchmark::State &state)
{
    const long crowd = long(state.range(0));
    preSteps(state, Duty::Tracking, crowd, "PreStepTrackingCrowd/" + std::to_string(crowd));
}

void crowds(benchmark::internal::Benchmark *b)
{
    for (long n : kCrowds)
        b->Arg(n);
}

} // namespace

BENCHMARK(BM_PreStepIdle);
BENCHMARK(BM_PreStepHolding);
BENCHMARK(BM_PreStepVenting);
BENCHMARK(BM_PreStepTracking);
BENCHMARK(BM_PreStepTrackingCrowd)->Apply(crowds);

} // namespace bench

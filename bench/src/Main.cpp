// The suite's program: Google Benchmark's runner, then the guards, and the verdict on heap
// allocations in the operations that must make none.
#include "BenchWorld.h"
#include "Guards.h"
#include "Probe.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::GuardedReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "vardon_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    // The kept world goes while the host is still whole: not among the static objects.
    bench::dropWorld();
    if (!bench::countingAllocations())
        std::fprintf(stderr, "vardon_bench: heap allocations not counted in this build\n");
    // On standard error, as the other verdicts: standard output may be a JSON report.
    reporter.printGuards(stderr, bench::countingAllocations(), bench::allocationFaults().empty());
    if (!bench::allocationFaults().empty()) {
        std::fprintf(stderr, "vardon_bench: heap allocations in steady state:\n%s",
                     bench::allocationFaults().c_str());
        return 1;
    }
    return 0;
}

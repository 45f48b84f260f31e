// The figures the stand-in's benchmarks are held to, and how a run of the suite stands
// against them. Times on a shared machine move with its load: the verdict is printed, never
// turned into a failure (only a heap allocation in a step fails the suite, see Probe.h).
#ifndef VARDON_BENCH_GUARDS_H
#define VARDON_BENCH_GUARDS_H

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace bench
{

// The suite's display: Google Benchmark's own, which also keeps the figures the guards read.
class GuardedReporter : public benchmark::BenchmarkReporter
{
public:
    GuardedReporter();
    ~GuardedReporter() override;
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // One line per guard: its limit, the figure of this run, met or missed, or not run.
    // counted: whether this build counts heap allocations at all (not under AddressSanitizer).
    void printGuards(std::FILE *out, bool counted, bool allocations_clean) const;

private:
    // The library's own, which it keeps for the whole process.
    benchmark::BenchmarkReporter *display_;
    // The figures, NaN while their benchmark has not run.
    double scan_s_per_vessel_, flight_x_real_time_;
};

} // namespace bench

#endif

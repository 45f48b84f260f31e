// What a benchmark reports beside its time: after its timed loop, a fixed number of further
// runs of the same operation in which the heap allocations are counted, sorted by who made
// them (the tower module's own code, or host functions it called), and, under Valgrind's
// callgrind, the instructions of just these runs dumped under the benchmark's name.
#ifndef VARDON_BENCH_PROBE_H
#define VARDON_BENCH_PROBE_H

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace bench
{

enum class Allocations {
    Allowed,
    // The operation is one the tower repeats every frame or every key: in steady state it
    // must not touch the heap. The suite exits with an error when it does.
    None,
};

// Runs of the operation in a probe, unless the benchmark asks for fewer.
constexpr long kProbeRuns = 100;
// Runs before a probe counts, so that it sees the steady state even after a short timed
// loop (under Valgrind): first calls that bind symbols or fill caches are not counted.
constexpr long kWarmUpRuns = 3;

class Probe
{
public:
    // name: the benchmark's, as the callgrind dump and a fault are labelled.
    Probe(benchmark::State &state, std::string name, Allocations rule, long runs = kProbeRuns);
    ~Probe();
    Probe(const Probe &) = delete;
    Probe &operator=(const Probe &) = delete;

    long runs() const { return runs_; }

    // Runs op runs() times inside the counted region.
    template <class Op> void measure(Op &&op)
    {
        for (long i = 0; i < std::min(kWarmUpRuns, runs_); ++i)
            op();
        begin();
        for (long i = 0; i < runs_; ++i)
            op();
        end();
    }

private:
    void begin();
    void end();

    benchmark::State &state_;
    std::string name_;
    Allocations rule_;
    long runs_;
    std::string label_;
    unsigned long long heap0_ = 0, own0_ = 0, host0_ = 0;
};

// A benchmark's body: op in the timed loop, then in a probe.
template <class Op>
void timeAndProbe(benchmark::State &state, std::string name, Allocations rule, Op &&op,
                  long runs = kProbeRuns)
{
    for (auto _ : state)
        op();
    Probe(state, std::move(name), rule, runs).measure(op);
}

// Benchmarks that allocated where they must not, with their counts; empty when none.
const std::string &allocationFaults();
// Whether this process counts heap allocations (not under AddressSanitizer).
bool countingAllocations();

} // namespace bench

#endif

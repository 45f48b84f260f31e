#include "Probe.h"

#include "run/AllocationCount.h"

#include <valgrind/callgrind.h>

#include <map>

namespace bench
{

namespace
{

// No loaded file ends so: naming it stops the sorting of allocations by call stack.
const char kNoFile[] = "/";

// Each benchmark's fault once, though Google Benchmark runs it several times.
std::map<std::string, std::string> g_faults;
std::string g_fault_text;

unsigned long long load(const std::atomic<std::uint64_t> &counter)
{
    return counter.load(std::memory_order_relaxed);
}

// Sorting by call stack costs a stack walk per allocation, and its own instructions would
// blur callgrind's count: on only in probes, and never under Valgrind.
void sortByCaller(bool on)
{
    if (on && !RUNNING_ON_VALGRIND)
        sim::attributeAllocations(sim::kModuleFile, sim::kHostFile);
    else
        sim::attributeAllocations(kNoFile, kNoFile);
}

} // namespace

Probe::Probe(benchmark::State &state, std::string name, Allocations rule, long runs)
    : state_(state), name_(std::move(name)), rule_(rule), runs_(runs),
      // The dump's label carries the number of runs, which bench/callgrind.sh divides by;
      // made here, as nothing may allocate in the counted region.
      label_(name_ + " x" + std::to_string(runs_))
{
}

Probe::~Probe() = default;

void Probe::begin()
{
    sortByCaller(true);
    heap0_ = load(sim::g_heap_allocations);
    own0_ = load(sim::g_module_own_allocations);
    host0_ = load(sim::g_module_host_allocations);
    CALLGRIND_ZERO_STATS;
}

void Probe::end()
{
    CALLGRIND_DUMP_STATS_AT(label_.c_str());
    const unsigned long long heap = load(sim::g_heap_allocations) - heap0_;
    const unsigned long long own = load(sim::g_module_own_allocations) - own0_;
    const unsigned long long host = load(sim::g_module_host_allocations) - host0_;
    const bool sorted = sim::attributing();
    sortByCaller(false);
    if (!countingAllocations())
        return;
    const double per = 1.0 / double(runs_);
    state_.counters["heap/op"] = double(heap) * per;
    if (sorted) {
        state_.counters["module/op"] = double(own) * per;
        state_.counters["in-host/op"] = double(host) * per;
    }
    if (rule_ == Allocations::None && heap != 0)
        g_faults[name_] =
            std::to_string(heap) + " heap allocations in " + std::to_string(runs_) + " runs";
}

const std::string &allocationFaults()
{
    g_fault_text.clear();
    for (const auto &f : g_faults)
        g_fault_text += f.first + ": " + f.second + "\n";
    return g_fault_text;
}

bool countingAllocations()
{
    return sim::g_counting_allocations;
}

} // namespace bench

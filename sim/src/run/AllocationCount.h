// Heap allocations counted by the program's replacement of operator new (in vardon-sim
// itself); without it, counting is off and the counts stay 0.
#ifndef SIM_RUN_ALLOCATIONCOUNT_H
#define SIM_RUN_ALLOCATIONCOUNT_H

#include <atomic>
#include <cstdint>

namespace sim
{

extern std::atomic<std::uint64_t> g_heap_allocations;
// Allocations with the tower module's code on the call stack, once the places of the
// module and the host in memory are known (attributeAllocations): made by the module's
// own code, and made inside host functions that the module called.
extern std::atomic<std::uint64_t> g_module_own_allocations;
extern std::atomic<std::uint64_t> g_module_host_allocations;
extern bool g_counting_allocations;
// Wall time spent looking at call stacks, nanoseconds: not the run's own.
extern std::atomic<std::uint64_t> g_attribution_ns;

// The tower module's and the host's files, whose allocations are told apart.
#ifdef _WIN32
inline constexpr char kModuleFile[] = "vardon.dll";
inline constexpr char kHostFile[] = "orbiter.dll";
#else
inline constexpr char kModuleFile[] = "vardon.so";
inline constexpr char kHostFile[] = "liborbiter.so";
#endif

// Finds the loaded module and host libraries whose file names end in these names and, when
// the platform can tell, has the counting attribute allocations to them. False when not.
bool attributeAllocations(const char *module, const char *host);
bool attributing();
// Sorts one allocation by its call stack, innermost first (frames[0] is the allocator).
void attributeAllocation(void *const *frames, int n);

} // namespace sim

#endif

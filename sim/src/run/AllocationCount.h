// Heap allocations counted by the program's replacement of operator new (in vardon-sim
// itself); without it, counting is off and the count stays 0.
#ifndef SIM_RUN_ALLOCATIONCOUNT_H
#define SIM_RUN_ALLOCATIONCOUNT_H

#include <atomic>
#include <cstdint>

namespace sim
{

extern std::atomic<std::uint64_t> g_heap_allocations;
extern bool g_counting_allocations;

} // namespace sim

#endif

#include "run/AllocationCount.h"

namespace sim
{

std::atomic<std::uint64_t> g_heap_allocations{0};
bool g_counting_allocations = false;

} // namespace sim

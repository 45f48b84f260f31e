// Replaces the global operator new of the whole process (the host and the tower module
// included), so that --stats can tell how many heap allocations a step makes.
#include "run/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace
{

void *allocate(std::size_t size)
{
    sim::g_heap_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

struct Enable {
    Enable() { sim::g_counting_allocations = true; }
} enable;

} // namespace

void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

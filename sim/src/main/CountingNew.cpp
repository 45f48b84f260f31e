// Replaces the global operator new of the whole process (the host and the tower module
// included), so that --stats can tell how many heap allocations a step makes, and how many
// of them the tower module makes. Not under AddressSanitizer, which keeps the allocator to
// itself, nor on Windows, where the host and the module each carry their own C++ runtime and
// a replacement here would see the runner's allocations only.
#include "run/AllocationCount.h"

#if !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)

#include <chrono>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <execinfo.h>
#endif

namespace
{

#ifdef __linux__
// Frames of the call stack looked at for the module's code.
const int kFramesLooked = 12;

thread_local bool g_looking = false;
#endif

// Looks up the call stack for the module's code; the look-up itself may allocate once.
void attribute()
{
#ifdef __linux__
    if (g_looking || !sim::attributing()) {
        return;
    }
    g_looking = true;
    const auto start = std::chrono::steady_clock::now();
    void *frames[kFramesLooked];
    sim::attributeAllocation(frames, backtrace(frames, kFramesLooked));
    sim::g_attribution_ns.fetch_add(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count()),
        std::memory_order_relaxed);
    g_looking = false;
#endif
}

void *allocate(std::size_t size)
{
    sim::g_heap_allocations.fetch_add(1, std::memory_order_relaxed);
    attribute();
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

#endif

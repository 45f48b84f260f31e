/*
 * Sorts heap allocations by who asked for them. attributeAllocations finds where two loaded
 * libraries lie in memory and must succeed before attributing() turns true; attributeAllocation
 * then compares a call stack's addresses with those two ranges and raises one counter at most.
 */
#include "run/AllocationCount.h"

#include <cstring>

#ifdef __linux__
#include <link.h>
#endif

namespace sim
{

std::atomic<std::uint64_t> g_heap_allocations{0};
std::atomic<std::uint64_t> g_module_own_allocations{0};
std::atomic<std::uint64_t> g_module_host_allocations{0};
bool g_counting_allocations = false;
std::atomic<std::uint64_t> g_attribution_ns{0};

namespace
{

// Half-open address range; the default one, 0 to 0, holds no address.
struct Range {
    const char *name = nullptr;
    std::uintptr_t begin = 0, end = 0;
    bool holds(const void *p) const
    {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
        return a >= begin && a < end;
    }
};

Range g_module, g_host;
std::atomic<bool> g_attributing{false};

#ifdef __linux__
int visit(struct dl_phdr_info *info, std::size_t, void *data)
{
    Range &r = *static_cast<Range *>(data);
    const std::size_t n = std::strlen(info->dlpi_name), m = std::strlen(r.name);
    // Compares only the end of the path, so "/a/vardon.so" matches "vardon.so".
    if (n < m || std::strcmp(info->dlpi_name + n - m, r.name) != 0) {
        return 0;
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_LOAD) {
            const std::uintptr_t a = info->dlpi_addr + ph.p_vaddr;
            // Widens the range over the loadable segments, from lowest start to highest end; a
            // begin of 0 means none yet.
            r.begin = r.begin && r.begin < a ? r.begin : a;
            r.end = a + ph.p_memsz > r.end ? a + ph.p_memsz : r.end;
        }
    }
    // Nonzero ends dl_iterate_phdr's walk, so the first match wins.
    return 1;
}

bool find(Range &r, const char *name)
{
    r = Range();
    r.name = name;
    dl_iterate_phdr(visit, &r);
    return r.begin != 0;
}
#endif

} // namespace

bool attributeAllocations(const char *module, const char *host)
{
#ifdef __linux__
    g_attributing = find(g_module, module) && find(g_host, host);
#else
    (void)module;
    (void)host;
#endif
    return g_attributing;
}

bool attributing()
{
    return g_attributing.load(std::memory_order_relaxed);
}

void attributeAllocation(void *const *frames, int n)
{
    // The innermost frame in the module or the host tells who asked for the memory.
    for (int i = 1; i < n; ++i) {
        if (g_module.holds(frames[i])) {
            g_module_own_allocations.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        if (g_host.holds(frames[i])) {
            // Host code counts only if the module is further out: allocator, host, module raises
            // the host count, while allocator, module, host raised the module's own above.
            for (int j = i + 1; j < n; ++j) {
                if (g_module.holds(frames[j])) {
                    g_module_host_allocations.fetch_add(1, std::memory_order_relaxed);
                    return;
                }
            }
            return;
        }
    }
}

} // namespace sim

#include "HeapUse.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define VARDON_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARDON_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef VARDON_HEAP_FROM_SANITIZER
// The sanitizer runtime's own count (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vardon_test
{

size_t heapInUse()
{
#ifdef VARDON_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

} // namespace vardon_test

// The C++ allocation functions Microsoft's static runtime would give, on the C library's heap.
// The DLL is built without exceptions: a failed plain new ends the process instead of throwing.
#include <new>
#include <stdlib.h>

namespace std
{
const nothrow_t nothrow{};
}

namespace
{
void *Allocate(size_t size)
{
    return malloc(size ? size : 1);
}

void *AllocateOrAbort(size_t size)
{
    void *p = Allocate(size);
    if (!p)
        abort();
    return p;
}
} // namespace

void *operator new(size_t size)
{
    return AllocateOrAbort(size);
}
void *operator new[](size_t size)
{
    return AllocateOrAbort(size);
}
void *operator new(size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}
void *operator new[](size_t size, const std::nothrow_t &) noexcept
{
    return Allocate(size);
}
void operator delete(void *p) noexcept
{
    free(p);
}
void operator delete[](void *p) noexcept
{
    free(p);
}
void operator delete(void *p, size_t) noexcept
{
    free(p);
}
void operator delete[](void *p, size_t) noexcept
{
    free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    free(p);
}

// Tells the linker that the DLL uses floating point; the static runtime would define it.
extern "C" int _fltused = 0;

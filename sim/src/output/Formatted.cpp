#include "output/Formatted.h"

#include <cstdarg>
#include <cstdio>

namespace sim
{

namespace
{

// Room on the stack for the numbers and lines the runner writes; longer texts go to the heap.
const int kShortText = 128;

} // namespace

std::string formatted(const char *fmt, ...)
{
    char buf[kShortText];
    va_list ap, again;
    va_start(ap, fmt);
    va_copy(again, ap);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    std::string out;
    if (n >= kShortText) {
        out.resize(static_cast<std::size_t>(n));
        std::vsnprintf(&out[0], out.size() + 1, fmt, again);
    } else if (n > 0) {
        out.assign(buf, static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

} // namespace sim

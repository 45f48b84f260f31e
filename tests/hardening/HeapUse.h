// Bytes the process holds on its heap now: from the sanitizer's allocator in a sanitizer
// build, from the C library's otherwise. For telling growth over a run, not for figures.
#ifndef VARDON_TESTS_HARDENING_HEAPUSE_H
#define VARDON_TESTS_HARDENING_HEAPUSE_H

#include <cstddef>

namespace vardon_test
{

size_t heapInUse();

// Growth allowed between two readings of a run that should hold still: the allocator's own
// bookkeeping and the test framework's output move by less.
constexpr size_t heap_slack_bytes = 64 * 1024;

} // namespace vardon_test

#endif

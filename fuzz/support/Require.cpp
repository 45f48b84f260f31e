/*
 * Returns at once when a check holds, else prints one stderr message and aborts without running
 * destructors.
 */
#include "Require.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz
{

void require(bool ok, const char *what, const std::string &detail)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s%s%s\n", what, detail.empty() ? "" : ": ",
                 detail.c_str());
    std::abort();
}

} // namespace fuzz

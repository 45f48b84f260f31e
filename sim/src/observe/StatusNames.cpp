/*
 * Turns a status code into a word by its place in a fixed table, and gives null outside it, as for
 * the -1 of an empty column.
 */
#include "observe/StatusNames.h"

#include <cstddef>

namespace sim
{

namespace
{

// The position is the code, so the order matters: 2 reads as open.
const char *const kArms[] = {"closed", "opening", "open", "closing", "paused"};
const char *const kQda[] = {"engaged", "disengaging", "disengaged", "engaging"};

template <std::size_t N> const char *codeName(const char *const (&names)[N], int code)
{
    return code >= 0 && code < static_cast<int>(N) ? names[code] : nullptr;
}

} // namespace

const char *armsStatusName(int code)
{
    return codeName(kArms, code);
}

const char *qdaStatusName(int code)
{
    return codeName(kQda, code);
}

} // namespace sim

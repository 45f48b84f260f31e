/*
 * Wraps strtoll and strtod, advancing the caller's pointer only on success so that reads chain.
 */
#include "persistence/ValueReader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{
constexpr int decimal_base = 10;
}

bool ReadWhole(const char *&text, int &value)
{
    char *end = nullptr;
    // strtoll sets errno on overflow but never clears it: a stale ERANGE would reject a good
    // number.
    errno = 0;
    const long long read = std::strtoll(text, &end, decimal_base);
    if (end == text || errno == ERANGE || read < INT_MIN || read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    text = end;
    return true;
}

bool ReadReal(const char *&text, double &value)
{
    char *end = nullptr;
    const double read = std::strtod(text, &end);
    if (end == text)
        return false;
    value = read;
    text = end;
    return true;
}

// Numbers in spellings other than plain decimals. Exponents and long decimals are read by
// std::from_chars; everything else goes to the C library, which the format has always been
// read with: a leading '+', hexadecimal, leading control spaces (strtod skips them), a NUL
// inside the field (strtod stops there), and magnitudes at or below the smallest normal
// double, where strtod reports an underflow that from_chars does not.
#include "meshes/MeshNumbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace standin
{
namespace
{

constexpr double kSmallestNormal = std::numeric_limits<double>::min();

bool libraryDouble(const std::string &text, double &out)
{
    const char *begin = text.c_str();
    char *end = nullptr;
    errno = 0;
    out = std::strtod(begin, &end);
    return end != begin && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

} // namespace

bool anyDouble(std::string_view field, double &out)
{
    const char *end = field.data() + field.size();
    double v = 0;
    const std::from_chars_result r = std::from_chars(field.data(), end, v);
    // from_chars reports an underflow to zero as out of range, so a zero it reads is exact.
    if (r.ec == std::errc() && r.ptr == end && std::isfinite(v) &&
        (v == 0 || std::fabs(v) > kSmallestNormal)) {
        out = v;
        return true;
    }
    return libraryDouble(std::string(field), out);
}

bool anyUnsigned(std::string_view field, unsigned long &out, int base)
{
    const std::string text(field);
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    const char *begin = text.c_str();
    char *end = nullptr;
    errno = 0;
    out = std::strtoul(begin, &end, base);
    return end != begin && *end == '\0' && errno != ERANGE;
}

} // namespace standin

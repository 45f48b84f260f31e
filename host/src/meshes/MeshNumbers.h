// Numbers in the fields of a mesh line. Plain decimals and whole numbers, nearly all that a
// mesh holds, are read here in place; any other spelling by the C library's rules.
#ifndef STANDIN_MESHES_MESHNUMBERS_H
#define STANDIN_MESHES_MESHNUMBERS_H

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace standin
{

// A finite number in any spelling strtod takes in the C locale, spelt by the whole field.
bool anyDouble(std::string_view field, double &out);

// A number in any spelling strtoul takes in base 10 or 16, without a sign, spelt by the whole
// field.
bool anyUnsigned(std::string_view field, unsigned long &out, int base);

namespace plain
{

// Up to 15 decimal digits make a whole number below 2^53 and a power of ten up to 10^15, both
// held exactly by a double, so their quotient is the decimal rounded once, as strtod rounds
// it. (Doubles are SSE2 arithmetic on every platform of the project, never x87's wider
// registers, which would round twice.)
constexpr std::ptrdiff_t kMaxExactDigits = 15;
inline constexpr double kExactPowersOfTen[kMaxExactDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// As many decimal digits as always fit an unsigned long.
constexpr std::ptrdiff_t kMaxWholeDigits = std::numeric_limits<unsigned long>::digits10;
constexpr unsigned kDecimalBase = 10;

// The decimal digits from p, appended to value; the end of them.
inline const char *digitRun(const char *p, const char *end, std::uint64_t &value)
{
    std::uint64_t v = value; // a local: a store through value could change what p points at
    // Counted from below the end up to it: one test a digit serves the loop and the bound.
    std::ptrdiff_t i = p - end;
    for (; i < 0; ++i) {
        const unsigned digit = static_cast<unsigned char>(end[i]) - static_cast<unsigned>('0');
        if (digit >= kDecimalBase)
            break;
        v = v * kDecimalBase + digit;
    }
    value = v;
    return end + i;
}

} // namespace plain

// The plain decimal ([-]digits[.digits]) that the text from begin starts with, when its value
// comes out exact in one rounding: the end of it, or nullptr for any other spelling. The
// value is the one anyDouble gives.
inline const char *plainDecimal(const char *begin, const char *end, double &out)
{
    const bool negative = begin != end && *begin == '-';
    const char *whole = begin + negative;
    std::uint64_t mantissa = 0;
    const char *stop = plain::digitRun(whole, end, mantissa);
    std::ptrdiff_t digits = stop - whole;
    std::ptrdiff_t fractionDigits = 0;
    if (stop != end && *stop == '.') {
        const char *fraction = stop + 1;
        stop = plain::digitRun(fraction, end, mantissa);
        fractionDigits = stop - fraction;
        digits += fractionDigits;
    }
    // No digit at all (wraps to the largest size), or more than a double holds exactly.
    if (static_cast<std::size_t>(digits - 1) >= static_cast<std::size_t>(plain::kMaxExactDigits))
        return nullptr;
    // Signed, as the mantissa is below 2^53: one conversion instruction instead of a branch.
    const double v = static_cast<double>(static_cast<std::int64_t>(mantissa)) /
                     plain::kExactPowersOfTen[fractionDigits];
    out = negative ? -v : v;
    return stop;
}

// The whole number (decimal digits only, as many as always fit an unsigned long) that the text
// from begin starts with: the end of it, or nullptr for any other spelling.
inline const char *plainWhole(const char *begin, const char *end, unsigned long &out)
{
    std::uint64_t v = 0;
    const char *stop = plain::digitRun(begin, end, v);
    if (stop == begin || stop - begin > plain::kMaxWholeDigits)
        return nullptr;
    out = static_cast<unsigned long>(v);
    return stop;
}

// A number without a sign spelt by the whole field, as strtoul reads it in base 10 or 16.
inline bool fieldUnsigned(std::string_view field, unsigned long &out,
                          unsigned base = plain::kDecimalBase)
{
    const char *end = field.data() + field.size();
    return (base == plain::kDecimalBase && plainWhole(field.data(), end, out) == end) ||
           anyUnsigned(field, out, static_cast<int>(base));
}

} // namespace standin

#endif

/*
 * Small string helpers that parse and format scenario and configuration text without regard to
 * letter case. The case-blind comparisons and the hash all go through lowerChar, so they agree on
 * which names are equal. The number readers split their input with words() and convert each word
 * with strtod; one demands an exact count, the other takes what it can from the front.
 */
#include "text/Text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace standin
{

namespace
{
// Names are compared in ASCII, as the simulator does: no locale lookup per letter.
char lowerChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
bool blank(char c)
{
    // The cast is needed because isspace is undefined for negative values, which a plain char
    // above 127 can have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

bool equalNoCase(const std::string &a, const std::string &b)
{
    // With equal lengths, a matching prefix is the whole string.
    return a.size() == b.size() && startsWithNoCase(a, b);
}

std::size_t NoCaseHash::operator()(const std::string &s) const
{
    // FNV-1a over the lower-case letters, in 64 bits on every platform.
    const std::uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;
    std::uint64_t h = kOffset;
    // Hashing lowered letters gives "Atlas" and "ATLAS" the same value, which a table using
    // NoCaseEqual depends on.
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(lowerChar(c))) * kPrime;
    return static_cast<std::size_t>(h);
}

bool startsWithNoCase(const std::string &s, const std::string &prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerChar(s[i]) != lowerChar(prefix[i]))
            return false;
    return true;
}

std::string trim(const std::string &s)
{
    std::size_t b = 0, e = s.size();
    // For an all-blank string b reaches e, the second loop does nothing and the result is empty.
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string boundedText(const char *s, std::size_t max)
{
    // strnlen stops at max, so the text needs no terminator within that range.
    return s ? std::string(s, strnlen(s, max)) : std::string();
}

std::string stripComment(const std::string &s)
{
    // Without a ';' find gives npos, and substr then takes the whole line.
    return trim(s.substr(0, s.find(';')));
}

std::string lower(const std::string &s)
{
    std::string out = s;
    for (char &c : out)
        c = lowerChar(c);
    return out;
}

bool readNumbers(const std::string &s, double *out, std::size_t n)
{
    const std::vector<std::string> w = words(s);
    if (w.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char *end = nullptr;
        const double v = std::strtod(w[i].c_str(), &end);
        // The word must be used up entirely, so "1.5m" is refused. Numbers before the bad word are
        // already in out by then: callers must not use out after false.
        if (end == w[i].c_str() || *end != '\0' || !std::isfinite(v))
            return false;
        out[i] = v;
    }
    return true;
}

std::size_t leadingNumbers(const std::string &s, double *out, std::size_t n, bool &finite)
{
    finite = true;
    const std::vector<std::string> w = words(s);
    std::size_t i = 0;
    for (; i < n && i < w.size(); ++i) {
        char *end = nullptr;
        const double v = std::strtod(w[i].c_str(), &end);
        if (end == w[i].c_str())
            break;
        finite = finite && std::isfinite(v);
        out[i] = v;
        // A word with a numeric start counts but ends the reading: "10 20abc 30" stores 10 and 20
        // and returns 2.
        if (*end != '\0')
            return i + 1;
    }
    return i;
}

std::vector<std::string> words(const std::string &s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

std::string fixed(double v, int decimals)
{
    char buf[400]; // the widest double in fixed notation fits
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    // A value that rounds to zero is written without a sign: -0.000 and 0.000 are one place.
    const char *digits = buf[0] == '-' ? buf + 1 : buf;
    // The sign is dropped only if nothing but zeros and the point follow it: "-0.000" becomes
    // "0.000", while "-0.001" stays as it is.
    if (digits != buf && std::strspn(digits, "0.") == std::strlen(digits))
        return digits;
    return buf;
}

} // namespace standin

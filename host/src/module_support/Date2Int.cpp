// Build dates as version numbers: "Aug 28 2016" -> 160828.
#include "OrbiterAPI.h"
#include "standin/ModuleSupport.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr const char *kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                   "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr int kMonthLetters = 3;
constexpr int kYearDigits = 4;
constexpr int kMaxDayDigits = 2;
constexpr int kMaxDay = 31;
constexpr int kYearFactor = 10000, kMonthFactor = 100, kCentury = 100;

// Compares the first three letters without regard to case and gives 1 to 12, or 0 when no month
// matches. A shorter text stops at its terminator, which equals no letter.
int monthOf(const char *s)
{
    for (int m = 0; m < 12; ++m) {
        int i = 0;
        while (i < kMonthLetters && std::tolower(static_cast<unsigned char>(s[i])) == kMonths[m][i])
            ++i;
        if (i == kMonthLetters)
            return m + 1;
    }
    return 0;
}

const char *skipBlanks(const char *s)
{
    while (*s == ' ')
        ++s;
    return s;
}

// Reads 1..maxDigits digits; -1 when there are none or too many.
int number(const char *&s, int minDigits, int maxDigits)
{
    // The reference s moves past each accepted digit, so the caller goes on at the character after
    // the number.
    int v = 0, n = 0;
    while (std::isdigit(static_cast<unsigned char>(*s))) {
        if (++n > maxDigits)
            return -1;
        v = v * 10 + (*s++ - '0');
    }
    return n < minDigits ? -1 : v;
}

} // namespace

namespace
{
unsigned long date2int_calls = 0;
} // namespace

unsigned long standin::date2IntCalls()
{
    return date2int_calls;
}

int Date2Int(char *date)
{
    // Counted before the null check, so a call with a null date counts too.
    ++date2int_calls;
    if (!date)
        return 0;
    const char *s = skipBlanks(date);
    if (std::strlen(s) < static_cast<std::size_t>(kMonthLetters))
        return 0;
    const int month = monthOf(s);
    s += kMonthLetters;
    // A blank must follow the third letter, so "August 28 2016" gives 0.
    if (month == 0 || *s != ' ')
        return 0;
    // Skipping a run of blanks admits the padded day of __DATE__, as in "Jan  5 2009".
    s = skipBlanks(s);
    const int day = number(s, 1, kMaxDayDigits);
    if (day < 1 || day > kMaxDay || *s != ' ')
        return 0;
    s = skipBlanks(s);
    const int year = number(s, kYearDigits, kYearDigits);
    if (year < 0 || *skipBlanks(s) != '\0')
        return 0;
    // For "Jan  5 2009": 9 * 10000 + 1 * 100 + 5 = 90105, the leading zero of the year being lost
    // in the int.
    return (year % kCentury) * kYearFactor + month * kMonthFactor + day;
}

/*
 * Squeezes runs of blanks while copying a date.
 */
#include "module/BuildDate.h"

void FormatBuildDate(const char *compiler_date, char *out, std::size_t size)
{
    if (!out || size == 0)
        return;
    std::size_t n = 0;
    char previous = ' ';
    // Stops one byte short for the terminator; a null date gives an empty string.
    for (const char *c = compiler_date; c && *c && n + 1 < size; ++c) {
        if (*c == ' ' && previous == ' ')
            continue;
        out[n++] = *c;
        previous = *c;
    }
    out[n] = '\0';
}

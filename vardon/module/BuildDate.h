// The build date as the library reports it: "Mar 9 2022".
#ifndef VARDON_MODULE_BUILDDATE_H
#define VARDON_MODULE_BUILDDATE_H

#include <cstddef>

// Room for "Mmm dd yyyy" and the terminator.
const std::size_t BUILD_DATE_SIZE = 12;

// Turns the compiler's date ("Mar  9 2022", the day padded with a blank) into words
// separated by single blanks. Writes at most size bytes, always terminated.
void FormatBuildDate(const char *compiler_date, char *out, std::size_t size);

#endif

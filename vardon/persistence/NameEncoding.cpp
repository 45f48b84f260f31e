/*
 * Swaps a single character in place, so the text keeps its length.
 */
#include "persistence/NameEncoding.h"

#include <cstring>

void ReplaceFirst(char *text, char from, char to)
{
    if (char *found = std::strchr(text, from))
        *found = to;
}

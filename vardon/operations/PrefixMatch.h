// Attachment IDs of other vessels are recognised by their first letters, whatever the case.
#ifndef VARDON_OPERATIONS_PREFIXMATCH_H
#define VARDON_OPERATIONS_PREFIXMATCH_H

#include <cctype>

// True when text begins with prefix, letters compared without regard to case; a null
// text matches nothing.
inline bool StartsWithNoCase(const char *text, const char *prefix)
{
    if (!text)
        return false;
    for (; *prefix; ++text, ++prefix) {
        if (std::tolower(static_cast<unsigned char>(*text)) !=
            std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    }
    return true;
}

#endif

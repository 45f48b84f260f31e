// Attachment IDs of other vessels are recognised by their first letters, whatever the case.
#ifndef VARDON_OPERATIONS_PREFIXMATCH_H
#define VARDON_OPERATIONS_PREFIXMATCH_H

// The letter A to Z as a to z, any other character as it is: what tolower does in the
// locale the simulator runs in, without a library call per character (the catch scan asks
// this of every nearby vessel in every step).
inline unsigned char FoldCase(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return static_cast<unsigned char>(u - 'A') < 26 ? static_cast<unsigned char>(u | 0x20) : u;
}

// True when text begins with prefix, letters compared without regard to case; a null
// text matches nothing.
inline bool StartsWithNoCase(const char *text, const char *prefix)
{
    if (!text)
        return false;
    for (; *prefix; ++text, ++prefix) {
        if (FoldCase(*text) != FoldCase(*prefix))
            return false;
    }
    return true;
}

#endif

// The first word of a typed or saved text, as every name box and name line reads it.
#ifndef VARDON_INTERFACE_WORDREADER_H
#define VARDON_INTERFACE_WORDREADER_H

#include <cstddef>

// Copies the first word of text (leading blanks, tabs, line ends skipped) into out,
// at most out_size-1 characters, NUL-terminated; returns the length copied (0: no word).
size_t ReadFirstWord(const char *text, char *out, size_t out_size);

#endif

// Text helpers for the host's file readers.
#ifndef STANDIN_TEXT_TEXT_H
#define STANDIN_TEXT_TEXT_H

#include <cstddef>
#include <string>
#include <vector>

namespace standin
{

bool equalNoCase(const std::string &a, const std::string &b);
// Hash and equality with letter case ignored, for tables keyed by name.
struct NoCaseHash {
    std::size_t operator()(const std::string &s) const;
};
struct NoCaseEqual {
    bool operator()(const std::string &a, const std::string &b) const { return equalNoCase(a, b); }
};
// True when s starts with prefix, letter case ignored.
bool startsWithNoCase(const std::string &s, const std::string &prefix);
std::string trim(const std::string &s);
// A C string from a module, read no further than max characters; empty for null.
std::string boundedText(const char *s, std::size_t max);
// The line without its ';' comment, trimmed.
std::string stripComment(const std::string &s);
std::string lower(const std::string &s);
// Reads exactly n numbers separated by blanks from s; false if s holds fewer, more or
// anything that is not a finite number.
bool readNumbers(const std::string &s, double *out, std::size_t n);
// Reads up to n numbers from the start of s as the C library's scanf does: it stops at the
// first word that does not start with a number (a word's numeric start still counts).
// Returns how many it read; finite turns false when one of them is infinite or NaN.
std::size_t leadingNumbers(const std::string &s, double *out, std::size_t n, bool &finite);
std::vector<std::string> words(const std::string &s);
// Writes a number with a fixed count of decimals.
std::string fixed(double v, int decimals);

} // namespace standin

#endif

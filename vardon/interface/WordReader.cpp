#include "interface/WordReader.h"

#include <cctype>

namespace
{
bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
} // namespace

size_t ReadFirstWord(const char *text, char *out, size_t out_size)
{
    if (!out || out_size == 0)
        return 0;
    size_t n = 0;
    if (text) {
        while (*text && IsBlank(*text))
            ++text;
        // A longer word is cut: the buffer is never written past its end.
        while (text[n] && !IsBlank(text[n]) && n + 1 < out_size) {
            out[n] = text[n];
            ++n;
        }
    }
    out[n] = '\0';
    return n;
}

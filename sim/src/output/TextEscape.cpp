/*
 * Escapes text for JSON and HTML one character at a time, in a single pass, so that what an escape
 * adds is not escaped again. Each function returns a new string and leaves its input alone.
 */
#include "output/TextEscape.h"

#include "output/Formatted.h"

#include <cmath>

namespace sim
{

std::string jsonString(const std::string &s)
{
    std::string out = "\"";
    for (const char ch : s) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below. As unsigned values they go through unchanged, which keeps
        // UTF-8 whole.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += formatted("\\u%04x", c);
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string jsonNumber(double v)
{
    // JSON has no way to write infinity or NaN, and printf's "inf" or "nan" would make the whole
    // document unreadable to a parser.
    if (!std::isfinite(v)) {
        return "null";
    }
    return formatted("%.9g", v);
}

std::string htmlText(const std::string &s)
{
    std::string out;
    for (const char c : s) {
        switch (c) {
        // Single and double quotes are escaped too, so the result fits an attribute in either kind
        // of quote: a<b becomes a&lt;b.
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace sim

// The lines of a mesh text and the fields of a line, read in place.
#ifndef STANDIN_MESHES_MESHLINES_H
#define STANDIN_MESHES_MESHLINES_H

#include "meshes/MeshNumbers.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace standin
{

// A carriage return inside a line parts fields as the simulator's reader parts them: a name
// that kept one would lose it when written and read again (the line end takes the last).
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

inline const char *skipBlanks(const char *p, const char *end)
{
    while (p != end && isBlank(*p))
        ++p;
    return p;
}

inline std::string_view view(const char *begin, const char *end)
{
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// The line from its first character that is not blank; empty for a blank line.
inline std::string_view skipBlanks(std::string_view line)
{
    const char *end = line.data() + line.size();
    return view(skipBlanks(line.data(), end), end);
}

// The lines of a text, each without its line break (LF, or CR LF). (Inline with the fields
// below: the reader spends most of its time here.)
class LineSource
{
public:
    LineSource(std::string_view text, const std::string &name) : rest_(text), name_(name) {}

    // The next line that is not blank. False at the end of the text or when a line is too
    // long (error set).
    bool next(std::string_view &line)
    {
        while (!rest_.empty()) {
            const char *begin = rest_.data();
            const char *end = begin + rest_.size();
            const char *lf = static_cast<const char *>(std::memchr(begin, '\n', rest_.size()));
            line = view(begin, lf ? lf : end);
            rest_ = view(lf ? lf + 1 : end, end);
            ++number_;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.size() > kMaxLineChars)
                return tooLong();
            if (!skipBlanks(line).empty())
                return true;
        }
        return false;
    }

    // Sets the error, naming the source and the current line, unless one is already set.
    bool fail(const std::string &what);

    // A line must follow; its absence is an error naming what was expected.
    bool expect(std::string_view &line, const char *what) { return next(line) || missing(what); }

    const std::string &error() const { return error_; }

    static constexpr std::size_t kMaxLineChars = 255; // lines are read into 256-byte buffers

private:
    bool tooLong();
    bool missing(const char *what);

    std::string_view rest_; // the text after the current line
    const std::string &name_;
    int number_ = 0;
    std::string error_;
};

// Whitespace-separated fields of one line, from the first.
class Fields
{
public:
    explicit Fields(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

    // False at the end of the line.
    bool next(std::string_view &field)
    {
        const char *begin = skipBlanks(at_, end_);
        const char *stop = begin;
        while (stop != end_ && !isBlank(*stop))
            ++stop;
        at_ = stop;
        field = view(begin, stop);
        return stop != begin;
    }

    // The next field read as a number in any spelling strtod takes, false at the end of the
    // line: field is its text, ok whether it is a finite number.
    bool nextNumber(std::string_view &field, double &value, bool &ok)
    {
        return nextRead(
            field, ok,
            [&](const char *begin, const char *end) { return plainDecimal(begin, end, value); },
            [&](std::string_view whole) { return anyDouble(whole, value); });
    }

    // The next field read as a decimal number without a sign (see fieldUnsigned).
    bool nextWhole(std::string_view &field, unsigned long &value, bool &ok)
    {
        return nextRead(
            field, ok,
            [&](const char *begin, const char *end) { return plainWhole(begin, end, value); },
            [&](std::string_view whole) {
                return anyUnsigned(whole, value, static_cast<int>(plain::kDecimalBase));
            });
    }

private:
    // A plain spelling ends where its field ends; any other is read as a whole field.
    template <class Plain, class Any>
    bool nextRead(std::string_view &field, bool &ok, Plain plainRead, Any anyRead)
    {
        const char *begin = skipBlanks(at_, end_);
        const char *stop = plainRead(begin, end_);
        if (stop && (stop == end_ || isBlank(*stop))) {
            field = view(begin, stop);
            at_ = stop + (stop != end_); // past the blank just seen
            ok = true;
            return true;
        }
        if (!next(field))
            return false;
        ok = anyRead(field);
        return true;
    }

    const char *at_;
    const char *end_;
};

// The number of fields of a line; the first of them (up to most) into first.
inline std::size_t splitFields(std::string_view line, std::string_view *first, std::size_t most)
{
    Fields f(line);
    std::string_view field;
    std::size_t n = 0;
    for (; f.next(field); ++n)
        if (n < most)
            first[n] = field;
    return n;
}

inline std::size_t countFields(std::string_view line)
{
    return splitFields(line, nullptr, 0);
}

// The first field of a line; empty for a blank line.
inline std::string_view firstField(std::string_view line)
{
    std::string_view field;
    Fields(line).next(field);
    return field;
}

} // namespace standin

#endif

// Writes the tower's lines after the host's own.
#include "module/vardon.h"
#include "persistence/EvenTies.h"
#include "persistence/NameEncoding.h"
#include "persistence/ScenarioLines.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The host reads a line back into a buffer of this size, terminator included: its two blanks
// of indent, the key, one blank and the value must fit it, or the host cuts the line.
constexpr size_t line_buffer = VARDON_TEXT_SIZE;
constexpr size_t host_indent = 2;
// Reals of this size or more (never a position, a reach or a rate, but a hand-edited file can
// hold one) are written with an exponent, so that every field of a line fits it whole.
constexpr double fixed_below = 1e32;

// Room for a key's value text, terminator included.
size_t ValueRoom(const char *key)
{
    return line_buffer - host_indent - std::strlen(key) - 1;
}

// Appends one value, blank-separated. A value that does not fit is left off with every one
// after it: a reader keeps those fields as they were rather than take a cut number.
bool AppendField(const vardon &tower, const ScenarioField &field, char *text, size_t size,
                 size_t &length)
{
    const char *separator = length > 0 ? " " : "";
    const size_t room = size - length;
    int written;
    if (field.whole) {
        written = std::snprintf(text + length, room, "%s%d", separator, tower.*field.whole);
    } else {
        const double value = EvenTie(tower.*field.real, field.decimals);
        const char *form =
            std::fabs(value) < fixed_below || std::isnan(value) ? "%s%.*f" : "%s%.*e";
        written = std::snprintf(text + length, room, form, separator, field.decimals, value);
    }
    if (written < 0 || static_cast<size_t>(written) >= room) {
        text[length] = '\0';
        return false;
    }
    length += static_cast<size_t>(written);
    return true;
}

// The host takes keys and values as plain char pointers and only reads them.
void WriteLine(FILEHANDLE scn, const char *key, char *value)
{
    oapiWriteScenario_string(scn, const_cast<char *>(key), value);
}
} // namespace

void vardon::clbkSaveState(FILEHANDLE scn)
{
    VESSEL2::clbkSaveState(scn);

    char value[line_buffer];
    for (const ScenarioLine &line : scenario_lines) {
        const size_t room = ValueRoom(line.key);
        size_t length = 0;
        value[0] = '\0';
        for (int i = 0; i < line.count; ++i)
            if (!AppendField(*this, line.fields[i], value, room, length))
                break;
        WriteLine(scn, line.key, value);
    }

    // A name longer than its line holds (only a typed one can be) is saved cut.
    static_assert(sizeof value == sizeof catch_target, "a saved name fits its buffer");
    const size_t name_room = ValueRoom(target_key);
    std::memcpy(value, catch_target, name_room - 1);
    value[name_room - 1] = '\0';
    ReplaceFirst(value, name_blank, saved_blank);
    WriteLine(scn, target_key, value);
}

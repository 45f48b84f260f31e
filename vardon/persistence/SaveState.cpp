// Writes the tower's lines after the host's own.
#include "module/vardon.h"
#include "persistence/NameEncoding.h"
#include "persistence/ScenarioLines.h"

#include <cstdio>
#include <cstring>

namespace
{
// Appends one value, blank-separated; a text that would overrun the buffer is cut.
void AppendField(const vardon &tower, const ScenarioField &field, char *text, size_t size,
                 size_t &length)
{
    const char *separator = length > 0 ? " " : "";
    const size_t room = size - length;
    const int written =
        field.whole ? std::snprintf(text + length, room, "%s%d", separator, tower.*field.whole)
                    : std::snprintf(text + length, room, "%s%.*f", separator, field.decimals,
                                    tower.*field.real);
    if (written > 0)
        length += static_cast<size_t>(written) < room ? static_cast<size_t>(written) : room - 1;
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

    char value[VARDON_TEXT_SIZE];
    for (const ScenarioLine &line : scenario_lines) {
        size_t length = 0;
        value[0] = '\0';
        for (int i = 0; i < line.count; ++i)
            AppendField(*this, line.fields[i], value, sizeof value, length);
        WriteLine(scn, line.key, value);
    }

    static_assert(sizeof value == sizeof catch_target, "a saved name fits its line");
    std::memcpy(value, catch_target, sizeof value);
    value[sizeof value - 1] = '\0';
    ReplaceFirst(value, name_blank, saved_blank);
    WriteLine(scn, target_key, value);
}

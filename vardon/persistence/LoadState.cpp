// Reads the tower's lines from its scenario block and hands every other line to the host.
#include "module/vardon.h"
#include "operations/LaunchStatus.h"
#include "operations/PrefixMatch.h"
#include "persistence/NameEncoding.h"
#include "persistence/ScenarioLines.h"
#include "persistence/ValueReader.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace
{
// A value outside its field's domain is kept out of the field, and the log says which, with
// the value as the line wrote it (from..to).
void LogRefused(const vardon &tower, const ScenarioLine &line, const ScenarioField &field,
                const char *from, const char *to)
{
    while (from < to && std::isspace(static_cast<unsigned char>(*from)))
        ++from;
    char text[VARDON_TEXT_SIZE];
    std::snprintf(text, sizeof text,
                  "%s: scenario line %s: %s %.*s is out of its range, kept as it was",
                  tower.GetName(), line.key, field.name, static_cast<int>(to - from), from);
    oapiWriteLog(text);
}

// Fills the line's fields in order and stops at the first text that is not the next value;
// the fields from there keep what they held. A value read that lies outside its field's
// domain (nan and the infinities among them) is read past but not stored, so that it never
// reaches a position, an animation or a state machine.
void ReadFields(vardon &tower, const ScenarioLine &line, const char *text)
{
    for (int i = 0; i < line.count; ++i) {
        const ScenarioField &field = line.fields[i];
        const char *const start = text;
        double value = 0;
        if (field.whole) {
            int whole = 0;
            if (!ReadWhole(text, whole))
                return;
            value = whole;
        } else if (!ReadReal(text, value)) {
            return;
        }
        if (!field.domain.Holds(value))
            LogRefused(tower, line, field, start, text);
        else if (field.whole)
            tower.*field.whole = static_cast<int>(value);
        else
            tower.*field.real = value;
    }
}

// True when the line was one of the tower's.
bool ReadTowerLine(vardon &tower, const char *text)
{
    for (const ScenarioLine &line : scenario_lines) {
        if (StartsWithNoCase(text, line.key)) {
            ReadFields(tower, line, text + std::strlen(line.key));
            return true;
        }
    }
    if (StartsWithNoCase(text, target_key)) {
        tower.ReceiveTargetName(text + std::strlen(target_key));
        return true;
    }
    return false;
}
} // namespace

void vardon::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    char *line = nullptr;
    while (oapiReadScenario_nextline(scn, line)) {
        if (!ReadTowerLine(*this, line))
            ParseScenarioLineEx(line, status);
    }
    RefreshAnimations();
    ReplaceFirst(catch_target, saved_blank, name_blank);
    // The rate at the capture is not saved: a catch held while slowing slows on from the rate
    // it was saved with, and one that captures in the first step measures from it too.
    capture_rate = carriage_rate;
    // The plume burns for as long as the released state lasts, and its level is not saved:
    // a tower loaded in that state lights it again, as the flight saved had it.
    if (launch_status == launch_released)
        plume_level = 1;
    // A vessel the scenario holds on the arms is attached where they stand, not at the catch
    // point's first place, and the first catch step finds it there.
    PlaceCatchPoint();
}

// Reads the tower's lines from its scenario block and hands every other line to the host.
#include "module/vardon.h"
#include "operations/LaunchStatus.h"
#include "operations/PrefixMatch.h"
#include "persistence/NameEncoding.h"
#include "persistence/ScenarioLines.h"
#include "persistence/ValueReader.h"

#include <cmath>
#include <cstring>

namespace
{
// Fills the line's fields in order and stops at the first text that is not the next value;
// the fields from there keep what they held. A number that is not finite is read past but
// not stored, so that it never reaches a position or an animation.
void ReadFields(vardon &tower, const ScenarioLine &line, const char *text)
{
    for (int i = 0; i < line.count; ++i) {
        const ScenarioField &field = line.fields[i];
        if (field.whole) {
            int value = 0;
            if (!ReadWhole(text, value))
                return;
            tower.*field.whole = value;
        } else {
            double value = 0;
            if (!ReadReal(text, value))
                return;
            if (std::isfinite(value))
                tower.*field.real = value;
        }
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

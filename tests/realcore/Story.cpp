/*
 * Reads one flight's result into a Story for each host and compares the two. standinStory takes
 * its moments from the event list and coreStory from the pilot's text lines, while both pass the
 * save through towerLines, which gives one entry per key of kTowerKeys, in that order.
 * towerLinesDiffer and sideBySide rely on that shared order and pair entries by index. flyAndTell
 * runs the whole chain and writes the table when the core's run ended without a fault. A moment
 * that was not told keeps its negative default and shows as a dash.
 */
#include "Story.h"

#include "observe/Sample.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

namespace realcore
{

// Index i here is also index i in Story::tower_lines. A new key needs the array size changed in
// Story.h too.
const char *const kTowerKeys[7] = {"ARMSTS", "ARMPRC", "PRMS", "CLAW", "PSTN", "STTS", "TRGT"};

namespace
{

// How far apart the hosts' saved positions may be: the file's millimetres and a step's
// travel of the slowest actuators. The arms' reach follows where a caught vessel drifted
// sideways in each host's air and gravity, so it gets a few centimetres.
const double kSavedPosition = 0.002;
// Given to the whole PRMS line, so each of its decimal fields gets 5 cm, not the reach alone.
const double kSavedReach_m = 0.05;

// What a save without the line holds in its place: no saved line reads so.
const char kMissing[] = " (missing)";

// An absent or empty value still gets an entry, the key with kMissing, so that later entries keep
// their index.
std::vector<std::string> towerLines(const std::string &saved, const std::string &tower)
{
    std::vector<std::string> out;
    const std::vector<std::string> ship = shipLines(saved, tower);
    for (const char *key : kTowerKeys) {
        const std::string value = shipValue(ship, key);
        out.push_back(value.empty() ? std::string(key) + kMissing : std::string(key) + " " + value);
    }
    return out;
}

// Whether a host's save holds the tower's line with this key, with a value.
bool holds(const std::vector<std::string> &lines, std::size_t i)
{
    // The size check covers a Story whose lines were never read. The space after the key keeps a
    // longer key from matching, but kMissing starts with a space as well, so the marker needs its
    // own comparison.
    const std::string key = kTowerKeys[i];
    return i < lines.size() && lines[i].rfind(key + " ", 0) == 0 && lines[i] != key + kMissing;
}

// The number right after the first occurrence of the marker text, or -1 when the marker is absent,
// which matches Story's "not told". strtod stops at the first character that is not part of the
// number, so ", gap 0.3 m" gives 0.3.
double number(const std::string &text, const std::string &after)
{
    const std::size_t at = text.find(after);
    return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + after.size(), nullptr);
}

std::vector<std::string> words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// The form must hold exactly one conversion for a double, as snprintf gets nothing else.
std::string cell(double v, const char *form)
{
    if (v < 0) {
        return "-";
    }
    char text[64];
    std::snprintf(text, sizeof text, form, v);
    return text;
}

} // namespace

// The moments are the first event of each name in the whole run; the tower's name selects only the
// saved lines.
Story standinStory(const BothRuns &both, const std::string &tower)
{
    Story s;
    const sim::RunResult &r = both.standin;
    if (const sim::Event *e = sim::firstEvent(r.events, "held")) {
        s.held_s = e->t;
    }
    if (const sim::Event *e = sim::firstEvent(r.events, "released")) {
        s.released_s = e->t;
    }
    if (const sim::Event *e = sim::firstEvent(r.events, "captured")) {
        s.captured_s = e->t;
        s.miss_m = e->number("miss_m", -1);
    }
    if (r.last.has(sim::Column::launcher_height)) {
        s.launcher_height_m = r.last[sim::Column::launcher_height];
    }
    s.tower_lines = towerLines(both.standin_saved, tower);
    return s;
}

Story coreStory(const CoreRun &run, const std::string &tower, const std::string &launcher)
{
    Story s;
    if (const PilotLine *l = firstLine(run, tower + " MT holds " + launcher)) {
        s.held_s = l->t;
    }
    if (const PilotLine *l = firstLine(run, tower + " MT lets go of " + launcher)) {
        s.released_s = l->t;
    }
    if (const PilotLine *l = firstLine(run, tower + " BST holds ")) {
        s.captured_s = l->t;
        s.miss_m = number(l->text, ", gap ");
    }
    // The last word on the launcher: its state at the end.
    for (const PilotLine &l : run.pilot) {
        // The loop goes on after a match, so a later line overwrites an earlier one. With an empty
        // launcher the prefix has two spaces in a row, which no line naming a vessel starts with.
        if (l.text.rfind("state " + launcher + " free, ", 0) == 0) {
            s.launcher_height_m = number(l.text, " free, ");
        }
    }
    s.tower_lines = towerLines(run.saved, tower);
    return s;
}

// Compares field by field after splitting on whitespace, so spacing does not count. The key is
// field 0 and must match as text. The reason is written only when the result is false.
bool sameLine(const std::string &standin, const std::string &core, double tolerance,
              std::string &why)
{
    const std::vector<std::string> a = words(standin), b = words(core);
    if (a.size() != b.size()) {
        why = "another number of fields";
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool real = a[i].find('.') != std::string::npos;
        if (!real && a[i] != b[i]) {
            why = "field " + std::to_string(i) + ": " + a[i] + " against " + b[i];
            return false;
        }
        // With a tolerance of 0.002, 0.500 against 0.501 passes and 0.500 against 0.503 fails.
        if (real && std::fabs(std::atof(a[i].c_str()) - std::atof(b[i].c_str())) > tolerance) {
            why = "field " + std::to_string(i) + ": " + a[i] + " against " + b[i] +
                  ", further apart than " + cell(tolerance, "%g");
            return false;
        }
    }
    return true;
}

std::string towerLinesDiffer(const Story &standin, const Story &core)
{
    // Every one of the tower's lines, whichever host left it out: a line missing from both
    // saves would otherwise read the same on both sides.
    std::string out;
    for (std::size_t i = 0; i < std::size(kTowerKeys); ++i) {
        const std::string key = kTowerKeys[i];
        const bool in_standin = holds(standin.tower_lines, i), in_core = holds(core.tower_lines, i);
        if (!in_standin || !in_core) {
            const char *who = in_core ? "the stand-in" : in_standin ? "the core" : "both hosts";
            out += key + ": missing from the save of " + who + "\n";
            continue;
        }
        const std::string &a = standin.tower_lines[i], &b = core.tower_lines[i];
        std::string why;
        if (!sameLine(a, b, key == "PRMS" ? kSavedReach_m : kSavedPosition, why)) {
            out += a + " | " + b + ": " + why + "\n";
        }
    }
    return out;
}

std::string sideBySide(const Story &standin, const Story &core, double core_wall_s)
{
    std::string t = "| | vardon-sim (stand-in) | real core |\n|---|---|---|\n";
    const auto row = [&t](const char *what, const std::string &a, const std::string &b) {
        t += std::string("| ") + what + " | " + a + " | " + b + " |\n";
    };
    row("launcher on the mount", cell(standin.held_s, "%.2f s"), cell(core.held_s, "%.2f s"));
    row("launcher released", cell(standin.released_s, "%.2f s"), cell(core.released_s, "%.2f s"));
    row("returner captured", cell(standin.captured_s, "%.2f s"), cell(core.captured_s, "%.2f s"));
    row("miss distance", cell(standin.miss_m, "%.3f m"), cell(core.miss_m, "%.3f m"));
    row("launcher above the tower at the end", cell(standin.launcher_height_m, "%.0f m"),
        cell(core.launcher_height_m, "%.0f m"));
    // Stops at the shorter list, so a story without saved lines adds no rows.
    for (std::size_t i = 0; i < standin.tower_lines.size() && i < core.tower_lines.size(); ++i) {
        row("saved", "`" + standin.tower_lines[i] + "`", "`" + core.tower_lines[i] + "`");
    }
    row("wall time of the core's run", "", cell(core_wall_s, "%.1f s"));
    return t;
}

Told flyAndTell(const Flight &flight, const std::string &tower, const std::string &launcher)
{
    Told t;
    t.both = flyBoth(flight);
    t.standin = standinStory(t.both, tower);
    t.core = coreStory(t.both.core, tower, launcher);
    // Both stories are filled in even after a fault, so the caller can still inspect them; only
    // the table is held back.
    if (t.both.core.fault == Fault::None) {
        const std::string table = sideBySide(t.standin, t.core, t.both.core.wall_s);
        writeFile(t.both.core.folder + "/../side-by-side.md", table);
        std::cout << table;
    }
    return t;
}

} // namespace realcore

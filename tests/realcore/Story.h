// What a flight told, read the same way from both hosts: the stand-in's events and the Lua
// pilot's lines in the real core, and the tower's saved lines of each; and the two side by side.
#ifndef REALCORE_STORY_H
#define REALCORE_STORY_H

#include "CoreRun.h"

#include <string>
#include <vector>

namespace realcore
{

// How far apart the two hosts may tell the same moment: a few steps.
constexpr double kSameMoment_s = 5 * kStep_s;
// The widest gap a capture may close, metres.
constexpr double kMiss_m = 0.5;

// Times in seconds, negative when the flight did not tell it.
struct Story {
    double held_s = -1, released_s = -1, captured_s = -1;
    // The gap the tower closed on the capture, metres.
    double miss_m = -1;
    // The launcher's height above the tower at the end, metres.
    double launcher_height_m = -1;
    // The tower's saved lines, "KEY values".
    std::vector<std::string> tower_lines;
};

// The tower's own lines of a saved scenario, in the order it writes them.
extern const char *const kTowerKeys[7];

Story standinStory(const BothRuns &both, const std::string &tower);
Story coreStory(const CoreRun &run, const std::string &tower, const std::string &launcher);

// Whether a saved line of the core says what the stand-in's says: the same key and codes,
// positions within tolerance_m of each other (the file keeps millimetres).
bool sameLine(const std::string &standin, const std::string &core, double tolerance,
              std::string &why);

// Empty when both hosts saved every one of the tower's lines and each line of the core says
// what the stand-in's says (see sameLine), else which do not.
std::string towerLinesDiffer(const Story &standin, const Story &core);

// A Markdown table of both stories.
std::string sideBySide(const Story &standin, const Story &core, double core_wall_s);

struct Told {
    BothRuns both;
    Story standin, core;
};
// Flies the flight in both hosts and reads both stories of the tower and the launcher (empty:
// none); their table is printed and kept as side-by-side.md beside the core's run.
Told flyAndTell(const Flight &flight, const std::string &tower, const std::string &launcher);

} // namespace realcore

#endif

// What a run keeps for its summary and report, besides the events.
#ifndef SIM_RUN_RECORD_H
#define SIM_RUN_RECORD_H

#include "observe/Sample.h"

#include "standin/Controls.h"

#include <string>
#include <vector>

namespace sim
{

// A HUD redraw the pilot script asked for, as the host recorded it.
struct HudShot {
    double t = 0;
    standin::HudRecord hud;
};

// A drawing of the tower at a moment of the run, as PNG bytes.
struct Picture {
    double t = 0;
    std::string label;
    // The tower drawn, when the scenario holds more than one; else empty.
    std::string tower;
    std::string png;
};

struct Record {
    std::vector<HudShot> huds;
    std::vector<Picture> pictures;
    // Why a moment could not be drawn, when one could not.
    std::string picture_note;
    // What the host logged as going wrong, as it was printed.
    std::vector<std::string> host_warnings;
    // Every step's sample, kept only when a report is to be written.
    std::vector<Sample> samples;
};

} // namespace sim

#endif

// What vardon-place does: a vessel placed in a tower's frame, a scenario carried to another
// date with its free vessels where they were relative to the tower, and the free vessels'
// states in that frame told; each through the stand-in host loading the scenario, so that
// its frames and planet are the ones that read the lines back.
#ifndef PLACE_PLACEMENT_H
#define PLACE_PLACEMENT_H

#include "TowerFrame.h"

#include <string>
#include <vector>

namespace place
{

// The frames a place can be given in: the tower's own (its origin and axes), or the same
// axes from the catch point where the tower puts it in its first step.
enum class FrameKind { Tower, Catch };
bool frameByName(const std::string &name, FrameKind &out);
const char *frameName(FrameKind f);

struct Placement {
    std::string vessel;
    FrameKind frame = FrameKind::Tower;
    // The prefix of the vessel's attachment point (to a parent) that stands at the place;
    // empty: the vessel's origin.
    std::string point;
    RelativeState state;
};

struct Request {
    std::string root = ".", scenario;
    // The tower whose frame counts; empty: the first vessel of class vardon.
    std::string tower;
    bool redate = false;
    double mjd = 0;
    std::vector<Placement> placements;
    // Tell every free vessel's state in this frame instead of writing the scenario.
    bool show = false;
    FrameKind show_frame = FrameKind::Tower;
};

// The scenario as the request makes it (or, with show, the told states), into out. False
// with error naming the file and line, or the option, that stops it.
bool runRequest(const Request &r, std::string &out, std::string &error);

} // namespace place

#endif

// Poses of the tower for pictures: each a set of the tower's own scenario lines, loaded into
// the stand-in host with the real module and run for one short step, so that the linkages
// follow as they do in flight.
#ifndef MESHGEN_RENDER_POSES_H
#define MESHGEN_RENDER_POSES_H

#include <string>
#include <vector>

namespace towerrender
{

struct Pose {
    std::string name;
    std::vector<std::string> tower_lines;
    bool launcher_on_mount = false; // a VardonLauncher named "Booster" stands on the mount
};

// "rest" (with a launcher on the mount), "catch-ready" (carriage down, arms open),
// "qda-away" (QDA and claw swung away, the mount empty).
const std::vector<Pose> &TowerPoses();

// A scenario text of one tower named 'tower' in that pose, landed by day.
std::string PoseScenario(const Pose &pose, const std::string &tower);

} // namespace towerrender

#endif

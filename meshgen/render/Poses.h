// Poses of the tower for pictures: each a set of the tower's own scenario lines, loaded into
// the stand-in host with the real module and run for one short step, so that the linkages
// follow as they do in flight.
#ifndef MESHGEN_RENDER_POSES_H
#define MESHGEN_RENDER_POSES_H

#include <string>
#include <vector>

namespace towerrender
{

// Another vessel of the add-on in the picture.
enum class Guest {
    kNone,
    kLauncherOnMount, // a VardonLauncher "Booster" on the mount
    kReturnerOnArms,  // a VardonReturner "Returner" held on the arms
};

struct Pose {
    std::string name;
    std::vector<std::string> tower_lines;
    Guest guest = Guest::kNone;
};

// "rest" (a launcher on the mount), "arms-open" (catch mode on, waiting: carriage up, arms
// open, QDA away), "catch-ready" (carriage down, arms open), "qda-away" (QDA and claw swung
// away), "caught" (a returner held on the closed arms, carriage 10 m down).
const std::vector<Pose> &towerPoses();

// A scenario text of one tower named 'tower' in that pose, landed by day.
std::string poseScenario(const Pose &pose, const std::string &tower);

} // namespace towerrender

#endif

#include "Poses.h"

namespace towerrender
{

const std::vector<Pose> &TowerPoses()
{
    // Status codes hold each mechanism at its end: 0 top/closed/centred/engaged, 2 bottom/
    // open/disengaged.
    static const std::vector<Pose> poses = {
        {"rest", {}, true},
        {"catch-ready",
         {"ARMSTS 0 2 2 0", "ARMPRC 0.500 1.000 1.000 1.000 0.000 1.000", "PRMS 16.000 0.000 0"},
         false},
        {"qda-away",
         {"ARMSTS 0 0 0 2", "ARMPRC 0.500 0.000 0.000 0.000 1.000 0.000",
          "CLAW 2 1.000 0.000 0.000"},
         false},
    };
    return poses;
}

std::string PoseScenario(const Pose &pose, const std::string &tower)
{
    std::string text = "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n"
                       "BEGIN_FOCUS\n  Ship " +
                       tower + "\nEND_FOCUS\nBEGIN_SHIPS\n" + tower +
                       ":vardon\n  STATUS Landed Earth\n  POS 0.0000000 0.0000000\n"
                       "  HEADING 0.00\n";
    for (const std::string &line : pose.tower_lines)
        text += "  " + line + "\n";
    text += "END\n";
    if (pose.launcher_on_mount)
        text += "Booster:VardonLauncher\n  STATUS Landed Earth\n  POS 0.0000000 0.0000000\n"
                "  HEADING 0.00\n  ATTACHED 0:0," +
                tower + "\nEND\n";
    text += "END_SHIPS\n";
    return text;
}

} // namespace towerrender

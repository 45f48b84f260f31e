/*
 * Holds the table of tower poses and turns a pose into scenario text for the host. poseScenario
 * writes the environment and focus, then the tower's block with the pose's own lines, then at most
 * one guest attached to it. The tower's name serves as focus, ship name and attachment target, so
 * the same string must go into all three.
 */
#include "Poses.h"

namespace towerrender
{

// The table is built on the first call and shared by later ones, so references to its poses stay
// valid.
const std::vector<Pose> &towerPoses()
{
    // Status codes hold each mechanism where its position says: 0 top/closed/centred/
    // engaged, 2 bottom/open/disengaged, 4 (carriage) and 6 (slew) paused.
    static const std::vector<Pose> poses = {
        {"rest", {}, Guest::kLauncherOnMount},
        {"arms-open",
         {"ARMSTS 0 2 0 2", "ARMPRC 0.500 1.000 0.000 0.000 1.000 0.000", "PRMS 16.000 0.000 0",
          "STTS 1 0 0 1 0.0"},
         Guest::kNone},
        {"catch-ready",
         {"ARMSTS 0 2 2 0", "ARMPRC 0.500 1.000 1.000 1.000 0.000 1.000", "PRMS 16.000 0.000 0"},
         Guest::kNone},
        {"qda-away",
         {"ARMSTS 0 0 0 2", "ARMPRC 0.500 0.000 0.000 0.000 1.000 0.000",
          "CLAW 2 1.000 0.000 0.000"},
         Guest::kNone},
        {"caught",
         {"ARMSTS 6 0 4 2", "ARMPRC 0.500 0.000 0.100 0.100 1.000 0.000", "PRMS 16.000 0.000 1"},
         Guest::kReturnerOnArms},
    };
    return poses;
}

std::string poseScenario(const Pose &pose, const std::string &tower)
{
    // Tower and guest share this landed state, so both start at the same place and heading.
    const std::string landed = "  STATUS Landed Earth\n  POS 0.0000000 0.0000000\n"
                               "  HEADING 0.00\n";
    std::string text = "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51544.5\nEND_ENVIRONMENT\n"
                       "BEGIN_FOCUS\n  Ship " +
                       tower + "\nEND_FOCUS\nBEGIN_SHIPS\n" + tower + ":vardon\n" + landed;
    // The pose's lines must come before the END that closes the tower's block.
    for (const std::string &line : pose.tower_lines)
        text += "  " + line + "\n";
    text += "END\n";
    // The guest's point 0 on the tower's point 0 (the mount) or 1 (the catch point).
    if (pose.guest == Guest::kLauncherOnMount)
        text += "Booster:VardonLauncher\n" + landed + "  ATTACHED 0:0," + tower + "\nEND\n";
    if (pose.guest == Guest::kReturnerOnArms)
        text += "Returner:VardonReturner\n" + landed + "  ATTACHED 0:1," + tower + "\nEND\n";
    text += "END_SHIPS\n";
    return text;
}

} // namespace towerrender

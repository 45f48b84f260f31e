// Where the tower's moving parts hinge and how far they travel (metres, tower coordinates).
// The tower module turns its animations about these same points; the mesh is built so that
// each part's hinge lies exactly on them.
#ifndef MESHGEN_TOWERPOINTS_H
#define MESHGEN_TOWERPOINTS_H

#include "mesh/Vec3.h"

namespace towermesh
{
namespace pt
{

// Vertical axis of the slew and of both catch arms.
constexpr Vec3 kArmPivot = {-0.024, 0, -16.357};
// Top of the arms, where a caught vessel's grapple point rests, with the carriage at the top.
constexpr double kCatchHeightTop = 137.862;
constexpr double kCarriageTravel = 100;
// The cable hangs from this height and stretches by this factor at the bottom.
constexpr double kCableTop = 143.61;
constexpr double kCableStretch = 21.408;
// Catch arm reach (pivot to catch point) the pilot can see at rest.
constexpr double kArmReachRest = 10;

// Launch mount: the launcher stands on the table here.
constexpr Vec3 kMountPoint = {0, 21.7, 0};

// QDA swing axis (vertical) and its drive cylinder.
constexpr Vec3 kQdaPivot = {6.52, 0, -36.883};
constexpr Vec3 kQdaRamBase = {1.347, 0, -40.435};
constexpr Vec3 kQdaRamTipRest = {9.394, 0, -40.435};
constexpr Vec3 kQdaRamAnchor = {9.034, 0, -39.796};
constexpr double kQdaRamStroke = 5;  // rod travel along -x
constexpr double kQdaRetraction = 1; // hood and plate slide along -z
constexpr double kQdaSwingDeg = 60;  // about kQdaPivot
constexpr double kClawStroke = 6.7;  // along -z on the QDA

// Claw linkage (+x side; the -x side is its mirror image in x).
constexpr Vec3 kClawLinkAPivot = {1.984, 0, -10.782}; // on the claw
constexpr Vec3 kClawLinkBPivot = {1.223, 0, -7.571};  // on the QDA
constexpr Vec3 kClawLinkKnee = {5.098, 0, -4.651};

// QDA mate: the lid tilts about a line along x through this point, the carrier pushes +z.
constexpr Vec3 kQdaMateTiltRef = {0, 25.116, -7.387};
constexpr double kQdaMateTiltDeg = -50;
constexpr double kQdaMatePush = 1.3;

// Beacons on the four top corners of the lattice.
constexpr Vec3 kBeacon[4] = {{-9.925, 145.8, -28.673},
                             {-0.051, 145.8, -18.766},
                             {9.915, 145.8, -28.739},
                             {0, 145.8, -38.656}};

// Floodlights beside the pad.
constexpr Vec3 kFloodlight[2] = {{80, 7, 80}, {-80, 7, -80}};

constexpr Vec3 Mirror(Vec3 p)
{
    return {-p.x, p.y, p.z};
}

} // namespace pt
} // namespace towermesh

#endif

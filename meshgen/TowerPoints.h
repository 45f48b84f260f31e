// The generator's names for where the tower's moving parts hinge and how far they travel
// (metres, tower coordinates). The figures are the module's (mechanisms/MeshLayout.h): its
// animations turn about these same points, and the mesh is built so that each part's hinge lies
// exactly on them.
#ifndef MESHGEN_TOWERPOINTS_H
#define MESHGEN_TOWERPOINTS_H

#include "mechanisms/MeshLayout.h"
#include "mesh/Vec3.h"

namespace towermesh
{
namespace pt
{
namespace layout = mesh_layout::point;
namespace travel = mesh_layout::travel;

constexpr Vec3 toVec3(mesh_layout::Point p)
{
    return {p.x, p.y, p.z};
}

// Vertical axis of the slew and of both catch arms.
constexpr Vec3 kArmPivot = toVec3(layout::arm_pivot);
// Top of the arms, where a caught vessel's grapple point rests, with the carriage at the top.
constexpr double kCatchHeightTop = travel::catch_height_top_m;
constexpr double kCarriageTravel = travel::carriage_m;
// The cable hangs from this height and stretches by this factor at the bottom.
constexpr double kCableTop = travel::cable_top_m;
constexpr double kCableStretch = travel::cable_stretch;
// Catch arm reach (pivot to catch point) the pilot can see at rest.
constexpr double kArmReachRest = travel::arm_reach_rest_m;

// Launch mount: the launcher stands on the table here.
constexpr Vec3 kMountPoint = toVec3(layout::mount);

// QDA swing axis (vertical) and its drive cylinder.
constexpr Vec3 kQdaPivot = toVec3(layout::qda_pivot);
constexpr Vec3 kQdaRamBase = toVec3(layout::qda_ram_base);
constexpr Vec3 kQdaRamTipRest = toVec3(layout::qda_ram_tip_rest);
constexpr Vec3 kQdaRamAnchor = toVec3(layout::qda_ram_anchor);
constexpr double kQdaRamStroke = travel::qda_ram_stroke_m;  // rod travel along -x
constexpr double kQdaRetraction = travel::qda_retraction_m; // hood and plate slide along -z
constexpr double kQdaSwingDeg = travel::qda_swing_deg;      // about kQdaPivot
constexpr double kClawStroke = travel::claw_stroke_m;       // along -z on the QDA

// Claw linkage (+x side; the -x side is its mirror image in x).
constexpr Vec3 kClawLinkAPivot = toVec3(layout::claw_link_a_pivot); // on the claw
constexpr Vec3 kClawLinkBPivot = toVec3(layout::claw_link_b_pivot); // on the QDA
constexpr Vec3 kClawLinkKnee = toVec3(layout::claw_link_knee);

// QDA mate: the lid tilts about a line along x through this point, the carrier pushes +z.
constexpr Vec3 kQdaMateTiltRef = toVec3(layout::qda_mate_tilt_ref);
constexpr double kQdaMateTiltDeg = travel::qda_mate_tilt_deg;
constexpr double kQdaMatePush = travel::qda_mate_push_m;

// Beacons on the four top corners of the lattice.
constexpr Vec3 kBeacon[4] = {toVec3(layout::beacon[0]), toVec3(layout::beacon[1]),
                             toVec3(layout::beacon[2]), toVec3(layout::beacon[3])};

// Floodlights beside the pad.
constexpr Vec3 kFloodlight[2] = {toVec3(layout::floodlight[0]), toVec3(layout::floodlight[1])};

constexpr Vec3 mirrorX(Vec3 p)
{
    return {-p.x, p.y, p.z};
}

} // namespace pt
} // namespace towermesh

#endif

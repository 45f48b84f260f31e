// The generator's names for the groups of the tower mesh "quellin/vardon". The numbers are the
// module's (mechanisms/MeshLayout.h): its animations name groups by them.
#ifndef MESHGEN_TOWERGROUPS_H
#define MESHGEN_TOWERGROUPS_H

#include "mechanisms/MeshLayout.h"

namespace towermesh
{
namespace grp
{

// Catch arms (turn about the arm pivot with the slew, ride with the carriage).
constexpr unsigned kArmRight = mesh_layout::group::arm_right;
constexpr unsigned kArmLeft = mesh_layout::group::arm_left;
// QDA retraction (slides back before the QDA swings).
constexpr unsigned kQdaHood = mesh_layout::group::qda_hood;
constexpr unsigned kQdaUmbilicalPlate = mesh_layout::group::qda_umbilical_plate;
// Tower lattice and its fittings (static).
constexpr unsigned kTowerLegs = mesh_layout::group::tower_legs;
constexpr unsigned kCarriageCable = mesh_layout::group::carriage_cable;
constexpr unsigned kTowerGirts = mesh_layout::group::tower_girts;
constexpr unsigned kTowerBraces = mesh_layout::group::tower_braces;
constexpr unsigned kTowerRoof = mesh_layout::group::tower_roof;
constexpr unsigned kBeaconLamps = mesh_layout::group::beacon_lamps;
constexpr unsigned kCarriage = mesh_layout::group::carriage;
// QDA drive cylinder.
constexpr unsigned kQdaRamRod = mesh_layout::group::qda_ram_rod;
constexpr unsigned kQdaRamBarrel = mesh_layout::group::qda_ram_barrel;
constexpr unsigned kCarriageRails = mesh_layout::group::carriage_rails;
constexpr unsigned kCableHead = mesh_layout::group::cable_head;
// Launch mount and site (static).
constexpr unsigned kMountTable = mesh_layout::group::mount_table;
constexpr unsigned kMountLegs = mesh_layout::group::mount_legs;
constexpr unsigned kPad = mesh_layout::group::pad;
constexpr unsigned kFlameTrench = mesh_layout::group::flame_trench;
constexpr unsigned kTowerFooting = mesh_layout::group::tower_footing;
constexpr unsigned kQdaHinge = mesh_layout::group::qda_hinge;
constexpr unsigned kQdaRamMount = mesh_layout::group::qda_ram_mount;
constexpr unsigned kQdaMateLidPosts = mesh_layout::group::qda_mate_lid_posts;
constexpr unsigned kTowerPlatforms = mesh_layout::group::tower_platforms;
// QDA claw and its two pairs of links (b hinged on the QDA, a on the claw).
constexpr unsigned kClaw = mesh_layout::group::claw;
constexpr unsigned kClawLinkAMinusX = mesh_layout::group::claw_link_a_minus_x;
constexpr unsigned kClawLinkBMinusX = mesh_layout::group::claw_link_b_minus_x;
constexpr unsigned kClawLinkAPlusX = mesh_layout::group::claw_link_a_plus_x;
constexpr unsigned kClawLinkBPlusX = mesh_layout::group::claw_link_b_plus_x;
// QDA swing.
constexpr unsigned kQdaRail = mesh_layout::group::qda_rail;
constexpr unsigned kQdaBoom = mesh_layout::group::qda_boom;
constexpr unsigned kQdaKnuckle = mesh_layout::group::qda_knuckle;
constexpr unsigned kQdaLever = mesh_layout::group::qda_lever;
constexpr unsigned kQdaHead = mesh_layout::group::qda_head;
// QDA mate on the mount: a carrier with plate and hoses that pushes in, under a lid that tilts.
constexpr unsigned kQdaMateCarrier = mesh_layout::group::qda_mate_carrier;
constexpr unsigned kQdaMateHousing = mesh_layout::group::qda_mate_housing;
constexpr unsigned kQdaMateLid = mesh_layout::group::qda_mate_lid;
constexpr unsigned kQdaMatePlate = mesh_layout::group::qda_mate_plate;
constexpr unsigned kClawKneePinPlusX = mesh_layout::group::claw_knee_pin_plus_x;
constexpr unsigned kClawKneePinMinusX = mesh_layout::group::claw_knee_pin_minus_x;
constexpr unsigned kClawLinkBEyePlusX = mesh_layout::group::claw_link_b_eye_plus_x;
constexpr unsigned kClawLinkBEyeMinusX = mesh_layout::group::claw_link_b_eye_minus_x;
// Floodlights beside the pad (static).
constexpr unsigned kFloodlightMasts = mesh_layout::group::floodlight_masts;
constexpr unsigned kFloodlightLamps = mesh_layout::group::floodlight_lamps;
constexpr unsigned kQdaMateHoses = mesh_layout::group::qda_mate_hoses;

constexpr unsigned kCount = mesh_layout::group::count;

} // namespace grp
} // namespace towermesh

#endif

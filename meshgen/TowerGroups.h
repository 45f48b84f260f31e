// The group numbers of the tower mesh "quellin/vardon". The tower module's animations name
// groups by these numbers, so they are fixed: a part may change shape, never its number.
#ifndef MESHGEN_TOWERGROUPS_H
#define MESHGEN_TOWERGROUPS_H

namespace towermesh
{
namespace grp
{

// Catch arms (turn about the arm pivot with the slew, ride with the carriage).
constexpr unsigned kArmRight = 0; // second arm: opens toward +x
constexpr unsigned kArmLeft = 1;  // first arm: opens toward -x
// QDA retraction (slides back before the QDA swings).
constexpr unsigned kQdaHood = 2;
constexpr unsigned kQdaUmbilicalPlate = 37;
// Tower lattice and its fittings (static).
constexpr unsigned kTowerLegs = 3;
constexpr unsigned kCarriageCable = 4;
constexpr unsigned kTowerGirts = 5;
constexpr unsigned kTowerBraces = 6;
constexpr unsigned kTowerRoof = 7;
constexpr unsigned kBeaconLamps = 8;
constexpr unsigned kCarriage = 9;
// QDA drive cylinder.
constexpr unsigned kQdaRamRod = 10;
constexpr unsigned kQdaRamBarrel = 11;
constexpr unsigned kCarriageRails = 12;
constexpr unsigned kCableHead = 13;
// Launch mount and site (static).
constexpr unsigned kMountTable = 14;
constexpr unsigned kMountLegs = 15;
constexpr unsigned kPad = 16;
constexpr unsigned kFlameTrench = 17;
constexpr unsigned kTowerFooting = 18;
constexpr unsigned kQdaHinge = 19;
constexpr unsigned kQdaRamMount = 20;
constexpr unsigned kQdaMateLidPosts = 21;
constexpr unsigned kTowerPlatforms = 22;
// QDA claw and its two pairs of links (b hinged on the QDA, a on the claw).
constexpr unsigned kClaw = 23;
constexpr unsigned kClawLinkAMinusX = 24;
constexpr unsigned kClawLinkBMinusX = 25;
constexpr unsigned kClawLinkAPlusX = 26;
constexpr unsigned kClawLinkBPlusX = 27;
// QDA swing.
constexpr unsigned kQdaRail = 28;
constexpr unsigned kQdaBoom = 29;
constexpr unsigned kQdaKnuckle = 30;
constexpr unsigned kQdaLever = 31;
constexpr unsigned kQdaHead = 32;
// QDA mate on the mount: a carrier with plate and hoses that pushes in, under a lid that tilts.
constexpr unsigned kQdaMateCarrier = 33;
constexpr unsigned kQdaMateHousing = 34;
constexpr unsigned kQdaMateLid = 35;
constexpr unsigned kQdaMatePlate = 36;
constexpr unsigned kClawKneePinPlusX = 38;
constexpr unsigned kClawKneePinMinusX = 39;
constexpr unsigned kClawLinkBEyePlusX = 40;
constexpr unsigned kClawLinkBEyeMinusX = 41;
// Floodlights beside the pad (static).
constexpr unsigned kFloodlightMasts = 42;
constexpr unsigned kFloodlightLamps = 43;
constexpr unsigned kQdaMateHoses = 44;

constexpr unsigned kCount = 45;

} // namespace grp
} // namespace towermesh

#endif

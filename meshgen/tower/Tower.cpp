/*
 * Assembles the tower mesh from a table and a series of part builders. The table gives a group its
 * label and finish, and the builders then add shapes to the same groups. The group number ties the
 * two together as an index into the mesh's group list, so that list has to reach its full size
 * before either step runs. The finish is stored as the material index, which ties the table to the
 * order of the list from towerMaterials().
 */
#include "Tower.h"

#include "../TowerGroups.h"
#include "Materials.h"
#include "Parts.h"

namespace towermesh
{

namespace
{

// The row carries its own group number, so the order of the table has no effect on the mesh.
struct GroupRow {
    unsigned group;
    const char *label;
    Finish finish;
};

// Every group of the mesh with its label and finish; the builders fill the geometry.
const GroupRow kGroups[] = {
    {grp::kArmRight, "catch_arm_right", kSteel},
    {grp::kArmLeft, "catch_arm_left", kSteel},
    {grp::kQdaHood, "qda_hood", kWarningPaint},
    {grp::kTowerLegs, "tower_legs", kSteel},
    {grp::kCarriageCable, "carriage_cable", kDarkSteel},
    {grp::kTowerGirts, "tower_girts", kSteel},
    {grp::kTowerBraces, "tower_braces", kSteel},
    {grp::kTowerRoof, "tower_roof", kSteel},
    {grp::kBeaconLamps, "beacon_lamps", kBeaconRed},
    {grp::kCarriage, "carriage", kSteel},
    {grp::kQdaRamRod, "qda_ram_rod", kPolishedSteel},
    {grp::kQdaRamBarrel, "qda_ram_barrel", kDarkSteel},
    {grp::kCarriageRails, "carriage_rails", kSteel},
    {grp::kCableHead, "cable_head", kSteel},
    {grp::kMountTable, "mount_table", kSteel},
    {grp::kMountLegs, "mount_legs", kConcrete},
    {grp::kPad, "pad", kConcrete},
    {grp::kFlameTrench, "flame_trench", kConcrete},
    {grp::kTowerFooting, "tower_footing", kConcrete},
    {grp::kQdaHinge, "qda_hinge", kSteel},
    {grp::kQdaRamMount, "qda_ram_mount", kSteel},
    {grp::kQdaMateLidPosts, "qda_mate_lid_posts", kSteel},
    {grp::kTowerPlatforms, "tower_platforms", kSteel},
    {grp::kClaw, "claw", kWarningPaint},
    {grp::kClawLinkAMinusX, "claw_link_a_minus_x", kWarningPaint},
    {grp::kClawLinkBMinusX, "claw_link_b_minus_x", kWarningPaint},
    {grp::kClawLinkAPlusX, "claw_link_a_plus_x", kWarningPaint},
    {grp::kClawLinkBPlusX, "claw_link_b_plus_x", kWarningPaint},
    {grp::kQdaRail, "qda_rail", kSteel},
    {grp::kQdaBoom, "qda_boom", kSteel},
    {grp::kQdaKnuckle, "qda_knuckle", kSteel},
    {grp::kQdaLever, "qda_lever", kSteel},
    {grp::kQdaHead, "qda_head", kSteel},
    {grp::kQdaMateCarrier, "qda_mate_carrier", kDarkSteel},
    {grp::kQdaMateHousing, "qda_mate_housing", kSteel},
    {grp::kQdaMateLid, "qda_mate_lid", kWarningPaint},
    {grp::kQdaMatePlate, "qda_mate_plate", kDarkSteel},
    {grp::kQdaUmbilicalPlate, "qda_umbilical_plate", kDarkSteel},
    {grp::kClawKneePinPlusX, "claw_knee_pin_plus_x", kPolishedSteel},
    {grp::kClawKneePinMinusX, "claw_knee_pin_minus_x", kPolishedSteel},
    {grp::kClawLinkBEyePlusX, "claw_link_b_eye_plus_x", kWarningPaint},
    {grp::kClawLinkBEyeMinusX, "claw_link_b_eye_minus_x", kWarningPaint},
    {grp::kFloodlightMasts, "floodlight_masts", kSteel},
    {grp::kFloodlightLamps, "floodlight_lamps", kLampWhite},
    {grp::kQdaMateHoses, "qda_mate_hoses", kDarkSteel},
};

// Compares the number of rows with the number of groups, not the group numbers in them, so a new
// row must name a group that has no row yet.
static_assert(sizeof kGroups / sizeof kGroups[0] == grp::kCount, "one row per group");

} // namespace

Mesh buildTowerMesh()
{
    Mesh m;
    m.materials = towerMaterials();
    // Indexing a vector does not extend it, so the groups must exist before the loop and the
    // builders write to them.
    m.groups.resize(grp::kCount);
    for (const GroupRow &row : kGroups) {
        m.groups[row.group].label = row.label;
        // Finishes count from 1: kSteel stores 1, which means the first material of the list.
        m.groups[row.group].material = row.finish;
    }
    buildLattice(m);
    buildSite(m);
    buildCatchAssembly(m);
    buildQda(m);
    buildClawLinkage(m);
    buildDriveCylinder(m);
    buildQdaMate(m);
    return m;
}

} // namespace towermesh

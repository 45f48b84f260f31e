/*
 * Finds the meshes the build wrote under VARDON_MESH_DIR and hands them out parsed by the host's
 * reader or as raw text. The tower's parsed mesh is read once and shared by reference, while the
 * by-name functions read the file again on each call. A separate list tells the tower's moving
 * groups from its static structure.
 */
#include "TowerMesh.h"

#include "TowerGroups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace meshprobe
{

using namespace towermesh::grp;

namespace
{

// Where the build wrote the add-on's mesh of this name.
std::string meshPath(const std::string &name)
{
    return std::string(VARDON_MESH_DIR) + "/" + name + ".msh";
}

} // namespace

const standin::Mesh &generatedMesh()
{
    // Read on the first call, so a failed read is reported in the test that asks first.
    static const standin::Mesh mesh = generatedVesselMesh("vardon");
    return mesh;
}

std::string generatedMeshText()
{
    return generatedMeshText("vardon");
}

std::string generatedMeshText(const std::string &name)
{
    std::ifstream in(meshPath(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

standin::Mesh generatedVesselMesh(const std::string &name)
{
    standin::Mesh m;
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(standin::readMesh(meshPath(name), m, &error)) << error;
    return m;
}

bool isMoving(unsigned group)
{
    // The motion test takes a group that is not listed here as static structure, at its rest
    // position, so a newly animated group has to be added.
    static const unsigned moving[] = {
        kArmRight,
        kArmLeft,
        kQdaHood,
        kCarriageCable,
        kCarriage,
        kQdaRamRod,
        kQdaRamBarrel,
        kClaw,
        kClawLinkAMinusX,
        kClawLinkBMinusX,
        kClawLinkAPlusX,
        kClawLinkBPlusX,
        kQdaRail,
        kQdaBoom,
        kQdaKnuckle,
        kQdaLever,
        kQdaHead,
        kQdaMateCarrier,
        kQdaMateLid,
        kQdaMatePlate,
        kQdaUmbilicalPlate,
        kClawKneePinPlusX,
        kClawKneePinMinusX,
        kClawLinkBEyePlusX,
        kClawLinkBEyeMinusX,
        kQdaMateHoses,
    };
    for (unsigned g : moving)
        if (g == group)
            return true;
    return false;
}

} // namespace meshprobe

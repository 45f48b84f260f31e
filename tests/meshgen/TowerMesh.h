// The generated tower mesh, read back through the host, and the groups the tower's
// animations move.
#ifndef TESTS_MESHGEN_TOWERMESH_H
#define TESTS_MESHGEN_TOWERMESH_H

#include "standin/MeshFile.h"

#include <string>

namespace meshprobe
{

// The tower mesh the build generated; the test fails when it cannot be read.
const standin::Mesh &generatedMesh();
std::string generatedMeshText();
// A generated mesh of the add-on by name: "vardon", "vardon_launcher", "vardon_returner".
standin::Mesh generatedVesselMesh(const std::string &name);
std::string generatedMeshText(const std::string &name);

// True for a group that some animation of the tower moves.
bool isMoving(unsigned group);

} // namespace meshprobe

#endif

// Hands a generated mesh to the stand-in host's mesh file code, which writes (and reads) the
// simulator's text mesh format.
#ifndef MESHGEN_MESH_HOSTMESH_H
#define MESHGEN_MESH_HOSTMESH_H

#include "Mesh.h"
#include "standin/MeshFile.h"

#include <string>

namespace towermesh
{

// False, with error naming the group, when the simulator would not show the mesh as built:
// a group without triangles (the simulator drops it and renumbers the rest), a group with
// more vertices than it can index, an index or material out of range.
bool checkMesh(const Mesh &mesh, std::string *error = nullptr);

standin::Mesh toHostMesh(const Mesh &mesh);

} // namespace towermesh

#endif

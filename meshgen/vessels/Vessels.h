// Meshes of the two vessels the add-on brings for the tower: a launcher stack for the mount
// and a returning booster for the arms. Each is drawn in its own frame: +z along its axis
// toward the nose, its attachment point where its class file puts it.
#ifndef MESHGEN_VESSELS_VESSELS_H
#define MESHGEN_VESSELS_VESSELS_H

#include "../mesh/Mesh.h"

namespace towermesh
{

Mesh buildLauncherMesh();
Mesh buildReturnerMesh();

} // namespace towermesh

#endif

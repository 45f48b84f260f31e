// The tower mesh "quellin/vardon", generated from the description of its parts.
#ifndef MESHGEN_TOWER_TOWER_H
#define MESHGEN_TOWER_TOWER_H

#include "../mesh/Mesh.h"

namespace towermesh
{

Mesh buildTowerMesh();

} // namespace towermesh

#endif

// The finishes of the tower's parts, in the order of the mesh's material list.
#ifndef MESHGEN_TOWER_MATERIALS_H
#define MESHGEN_TOWER_MATERIALS_H

#include "../mesh/Mesh.h"

#include <vector>

namespace towermesh
{

// Values are the 1-based material indices of the mesh.
enum Finish : int {
    kSteel = 1,
    kDarkSteel,
    kPolishedSteel,
    kConcrete,
    kWarningPaint,
    kBeaconRed,
    kLampWhite,
};

std::vector<Material> towerMaterials();

} // namespace towermesh

#endif

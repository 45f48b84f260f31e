#include "report/TowerPicture.h"

#include "standin/Visuals.h"

namespace sim
{

bool drawTower(standin::Sim &sim, OBJHANDLE tower, std::string &png)
{
    standin::Mesh mesh;
    if (!standin::animatedMesh(sim, tower, 0, mesh) || mesh.groups.empty()) {
        return false;
    }
    (void)png;
    return false;
}

} // namespace sim

/*
 * Carries mesh 0 of one vessel into another's frame by sending each vertex from the first vessel's
 * local coordinates to global ones and on into the second's.
 */
#include "VesselFrame.h"

#include "Orbitersdk.h"
#include "standin/Visuals.h"

namespace towerrender
{

bool meshInFrameOf(standin::Sim &sim, OBJHANDLE vessel, OBJHANDLE frame, standin::Mesh &out)
{
    VESSEL *from = sim.vesselInterface(vessel), *to = sim.vesselInterface(frame);
    if (!from || !to || !standin::animatedMesh(sim, vessel, 0, out))
        return false;
    VECTOR3 origin, zero = {{0, 0, 0}};
    // The tail shared by every normal, fixed while the loop runs, so it is found once.
    from->Local2Global(zero, origin);
    for (standin::MeshGroup &g : out.groups)
        for (standin::MeshVertex &v : g.vertices) {
            VECTOR3 global, tip;
            from->Local2Global(v.pos, global);
            to->Global2Local(global, v.pos);
            // Normals turn with the vessel: map the direction as the difference of two points.
            from->Local2Global(v.normal, tip);
            VECTOR3 a, b;
            to->Global2Local(tip, b);
            // Subtracting the mapped origin cancels the offset between the vessels and leaves only
            // the turn.
            to->Global2Local(origin, a);
            v.normal = {{b.x - a.x, b.y - a.y, b.z - a.z}};
        }
    return true;
}

} // namespace towerrender

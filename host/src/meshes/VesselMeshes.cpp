// The VESSEL members that give a vessel its meshes.
#include "VesselAPI.h"

#include "animation/AnimationSet.h"
#include "core/Access.h"

UINT VESSEL::AddMesh(const char *meshname, const VECTOR3 *ofs) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    standin::World *w = standin::currentWorld();
    if (!rec || !w)
        return 0;
    std::string error;
    const UINT idx = rec->meshes.add(w->root(), meshname, ofs, error);
    // As the simulator does, a mesh that cannot be read is logged and the vessel flies on.
    if (!error.empty())
        standin::warn("Mesh for " + rec->name + " not loaded: " + error);
    standin::warnMissingGroups(*rec, idx);
    return idx;
}

void VESSEL::SetMeshVisibilityMode(UINT idx, WORD mode) const
{
    if (standin::VesselRecord *rec = standin::recordOf(this))
        rec->meshes.setVisibility(idx, mode);
}

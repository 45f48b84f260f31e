// The VESSEL members that define and drive a vessel's animations.
#include "VesselAPI.h"

#include "core/Access.h"

#include <string>

// Returns the animation's index, counted from 0 in order of creation. A VESSEL without a record
// also gives 0.
UINT VESSEL::CreateAnimation(double initial_state) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    return rec ? rec->animations.create(initial_state) : 0;
}

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM *trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    if (!rec)
        return nullptr;
    // The component keeps the trans pointer, not a copy. A non-null handle also proves trans was
    // not null, which the read of trans->mesh below relies on.
    ANIMATIONCOMPONENT_HANDLE c = rec->animations.addComponent(anim, state0, state1, trans, parent);
    // Components are often defined before their mesh is added: AddMesh checks those.
    if (c)
        standin::warnMissingGroups(*rec, trans->mesh);
    return c;
}

bool VESSEL::SetAnimation(UINT anim, double state) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    return rec && rec->animations.set(anim, state);
}

namespace standin
{

void warnMissingGroups(const VesselRecord &rec, UINT mesh)
{
    const VesselMesh *m = rec.meshes.get(mesh);
    UINT group = 0;
    // With 5 groups in the mesh, a transform listing 3 and 7 puts 7 in group. One call logs at
    // most one group, and a transform without a group list is never reported, as it moves the
    // whole mesh.
    if (m && m->info.loaded && rec.animations.groupFrom(mesh, m->data.groups.size(), group))
        warn("Vessel " + rec.name + ": an animation moves group " + std::to_string(group) +
             " of mesh " + m->info.name + ", which has " + std::to_string(m->data.groups.size()) +
             " groups");
}

} // namespace standin

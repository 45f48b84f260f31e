// The VESSEL members that define and drive a vessel's animations.
#include "VesselAPI.h"

#include "core/Access.h"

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
    return rec ? rec->animations.addComponent(anim, state0, state1, trans, parent) : nullptr;
}

bool VESSEL::SetAnimation(UINT anim, double state) const
{
    standin::VesselRecord *rec = standin::recordOf(this);
    return rec && rec->animations.set(anim, state);
}

// Driver read-back of a vessel's animation states.
#include "standin/Visuals.h"

#include "presentation/Lookup.h"

namespace standin
{

// When presented finds no vessel the list is empty, just as for a vessel without animations. Entry
// i describes animation i.
std::vector<AnimationInfo> animations(const Sim &sim, OBJHANDLE h)
{
    std::vector<AnimationInfo> out;
    if (const VesselRecord *rec = presented(sim, h))
        for (UINT i = 0; i < rec->animations.size(); ++i) {
            const Animation *a = rec->animations.get(i);
            out.push_back(AnimationInfo{a->initial_state, a->state, a->components.size()});
        }
    return out;
}

// On false, state keeps whatever the caller had in it, so check the result before using it.
bool animationState(const Sim &sim, OBJHANDLE h, UINT anim, double &state)
{
    const VesselRecord *rec = presented(sim, h);
    const Animation *a = rec ? rec->animations.get(anim) : nullptr;
    if (a)
        state = a->state;
    return a != nullptr;
}

} // namespace standin

// The ground pushing on a free vessel's touchdown points: springs and dampers along the
// surface's normal and friction along it, as the simulator's dynamic ground contact has them;
// and its test of when a vessel come to rest on the ground counts as landed.
#ifndef STANDIN_VESSELS_GROUNDCONTACT_H
#define STANDIN_VESSELS_GROUNDCONTACT_H

#include "OrbiterAPI.h"

namespace standin
{

class World;
class VesselRecord;

struct GroundPush {
    bool touching = false;
    VECTOR3 force = {{0, 0, 0}};  // global axes, N
    VECTOR3 moment = {{0, 0, 0}}; // vessel axes, N m
};

// The push of the ground on the vessel as it is now, over a step of dt.
GroundPush groundPush(const World &w, const VesselRecord &v, double dt);
// The longest step a vessel's springs take in one piece without running away, s.
double springStep(const VesselRecord &v);
// Watches a free vessel for rest on the ground; true when it has lain still long enough to be
// landed where it lies (touching: whether its points touch the ground now).
bool restsOnGround(const World &w, VesselRecord &v, bool touching);

} // namespace standin

#endif

// Linking and unlinking parents and children at their attachment points.
#ifndef STANDIN_ATTACHMENTS_ATTACH_H
#define STANDIN_ATTACHMENTS_ATTACH_H

#include "OrbiterAPI.h"

namespace standin
{

class World;
class VesselRecord;
struct AttachPoint;

// A new point of a vessel, appended to its list.
ATTACHMENTHANDLE addPoint(World &w, VesselRecord &v, bool toparent, const VECTOR3 &pos,
                          const VECTOR3 &dir, const VECTOR3 &rot, const char *id, bool loose);

// Links child to parent at the two points. A child attached elsewhere is detached first;
// a child already on the parent's point is released first. False, with nothing changed,
// when the link would close a loop (the child is the parent or one of its ancestors).
// The child moves to its place at the parent's next update.
bool attach(World &w, VesselRecord &parent, AttachPoint &pp, VesselRecord &child, AttachPoint &cp);
// Frees the child on a parent's point: it flies on from where it is with the parent's
// velocity at that place plus vel along the point's direction. False when the point is free.
bool detach(World &w, VesselRecord &parent, AttachPoint &pp, double vel);
// Frees a vessel from its parent, if it has one.
void detachFromParent(World &w, VesselRecord &child, double vel);
// After a point of a link changed: recomputes where the child sits and places it at once.
void relink(World &w, VesselRecord &owner, AttachPoint &changed);

} // namespace standin

#endif

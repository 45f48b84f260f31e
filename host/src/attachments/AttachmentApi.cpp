// The attachment members of VESSEL.
#include "VesselAPI.h"
#include "attachments/Attach.h"
#include "core/Access.h"

using namespace standin;

namespace
{
const VECTOR3 kZero = {{0, 0, 0}};

// Any live point: a module may ask about another vessel's points through its own object.
AttachPoint *anyPoint(ATTACHMENTHANDLE h, VesselRecord **owner = nullptr)
{
    // Without a current world, owner keeps the value the caller gave it.
    return currentWorld() ? currentWorld()->point(h, owner) : nullptr;
}

// The point if it belongs to v and lies on the wanted list.
AttachPoint *ownPoint(const VesselRecord &v, ATTACHMENTHANDLE h, bool toparent)
{
    // anyPoint finds points of other vessels too, so the owner is compared here. AttachChild and
    // DetachChild depend on this to link or free only points of the right vessel and the right
    // kind.
    VesselRecord *owner = nullptr;
    AttachPoint *p = anyPoint(h, &owner);
    return (p && owner == &v && p->toparent == toparent) ? p : nullptr;
}

// Compares exactly, without a tolerance, so even the smallest shift of a point still reaches
// relink.
bool same(const VECTOR3 &a, const VECTOR3 &b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
} // namespace

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                          const VECTOR3 &rot, const char *id, bool loose) const
{
    VesselRecord *r = recordOf(this);
    return r ? addPoint(*currentWorld(), *r, toparent, pos, dir, rot, id, loose) : nullptr;
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const
{
    const VesselRecord *r = recordOf(this);
    if (!r)
        return nullptr;
    const auto &list = toparent ? r->parent_points : r->child_points;
    // Each list has its own indices from 0 in order of creation, as addPoint appends.
    return i < list.size() ? list[i]->handle : nullptr;
}

DWORD VESSEL::AttachmentCount(bool toparent) const
{
    const VesselRecord *r = recordOf(this);
    return r ? DWORD((toparent ? r->parent_points : r->child_points).size()) : 0;
}

const char *VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const
{
    const AttachPoint *p = anyPoint(attachment);
    // The text belongs to the point, so the pointer must not be used after the point is gone.
    return p ? p->id.c_str() : nullptr;
}

OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE attachment) const
{
    const AttachPoint *p = anyPoint(attachment);
    // On a point toward a child this is the child's handle, on a point toward a parent the
    // parent's; null when nothing is attached.
    return p ? p->attached : nullptr;
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir,
                                 VECTOR3 &rot) const
{
    const AttachPoint *p = anyPoint(attachment);
    // An unknown handle gives zero vectors, so the outputs are set in either case.
    pos = p ? p->pos : kZero;
    dir = p ? p->dir : kZero;
    rot = p ? p->rot : kZero;
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos,
                                 const VECTOR3 &dir, const VECTOR3 &rot) const
{
    VesselRecord *owner = nullptr;
    AttachPoint *p = anyPoint(attachment, &owner);
    if (!p)
        return;
    // A module that places its point every step mostly hands over what is there already:
    // the link and the child stand as those very numbers left them.
    if (same(p->pos, pos) && same(p->dir, dir) && same(p->rot, rot))
        return;
    p->pos = pos;
    p->dir = dir;
    p->rot = rot;
    // The new values must be stored first, because relink computes the child's place from the
    // point itself. The changed point may be at either end of the link. If the parent's point is
    // loose, the child keeps its turn and only its place follows.
    if (p->attached)
        relink(*currentWorld(), *owner, *p);
}

bool VESSEL::AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                         ATTACHMENTHANDLE child_attachment) const
{
    VesselRecord *parent = recordOf(this);
    VesselRecord *c = record(child);
    // A child can refuse as a whole or at a single point. Both are tested before attach, which
    // would already have released existing links.
    if (!parent || !c || c->refuse_attach)
        return false;
    AttachPoint *pp = ownPoint(*parent, attachment, false);
    AttachPoint *cp = ownPoint(*c, child_attachment, true);
    return pp && cp && !cp->refuse && attach(*currentWorld(), *parent, *pp, *c, *cp);
}

bool VESSEL::DetachChild(ATTACHMENTHANDLE attachment, double vel) const
{
    VesselRecord *parent = recordOf(this);
    AttachPoint *pp = parent ? ownPoint(*parent, attachment, false) : nullptr;
    // vel is a speed along the point's direction, which detach scales to unit length first: a dir
    // of (0, 0, 2) with vel 0.5 still adds 0.5. A free point gives false.
    return pp && detach(*currentWorld(), *parent, *pp, vel);
}

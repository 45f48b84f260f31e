#include "attachments/Attach.h"

#include "core/World.h"
#include "math/Vec.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

#include <cmath>

namespace standin
{

namespace
{
// A unit vector at right angles to u, near hint when hint is usable.
VECTOR3 perpendicular(const VECTOR3 &u, const VECTOR3 &hint)
{
    VECTOR3 p = unitOrZero(hint - u * dot(hint, u));
    if (length(p) > 0)
        return p;
    const VECTOR3 axis = std::fabs(u.x) < 0.9 ? vec(1, 0, 0) : vec(0, 1, 0);
    return unitOrZero(axis - u * dot(axis, u));
}

// The frame (dir, rot, dir x rot) of a point as the columns of a rotation.
MATRIX3 pointFrame(const VECTOR3 &dir, const VECTOR3 &rot)
{
    VECTOR3 d = unitOrZero(dir);
    if (length(d) == 0)
        d = vec(0, 0, 1);
    const VECTOR3 r = perpendicular(d, rot);
    return fromColumns(d, r, cross(d, r));
}

void computeLink(const VesselRecord &parent, const AttachPoint &pp, const VesselRecord &child,
                 const AttachPoint &cp, bool keep_rot, ParentLink &link)
{
    if (keep_rot) {
        link.rot = transpose(parent.rot) * child.rot;
    } else {
        // The child's point looks back along the parent's, its rot matching the parent's.
        const MATRIX3 target = pointFrame(-pp.dir, pp.rot);
        const MATRIX3 own = pointFrame(cp.dir, cp.rot);
        link.rot = target * transpose(own);
    }
    link.offset = pp.pos - link.rot * cp.pos;
}

bool isAncestor(const World &w, const VesselRecord &maybe, const VesselRecord &of)
{
    for (const VesselRecord *v = &of; v; v = w.find(v->link.parent))
        if (v == &maybe)
            return true;
    return false;
}
} // namespace

ATTACHMENTHANDLE addPoint(World &w, VesselRecord &v, bool toparent, const VECTOR3 &pos,
                          const VECTOR3 &dir, const VECTOR3 &rot, const char *id, bool loose)
{
    auto p = std::make_unique<AttachPoint>();
    p->toparent = toparent;
    p->pos = pos;
    p->dir = dir;
    p->rot = rot;
    p->id = id ? id : "";
    p->loose = loose;
    p->handle = w.registerPoint(p.get(), &v);
    ATTACHMENTHANDLE h = p->handle;
    (toparent ? v.parent_points : v.child_points).push_back(std::move(p));
    return h;
}

bool attach(World &w, VesselRecord &parent, AttachPoint &pp, VesselRecord &child, AttachPoint &cp)
{
    if (isAncestor(w, child, parent))
        return false;
    detachFromParent(w, child, 0);
    // The simulator itself would overwrite the link and leave the old child frozen, tied to
    // nothing; releasing it first keeps every link known from both of its ends.
    if (VesselRecord *old = w.find(pp.attached))
        if (old != &child)
            detach(w, parent, pp, 0);
    ParentLink &link = child.link;
    link.parent = parent.handle;
    link.parent_point = pp.handle;
    link.own_point = cp.handle;
    link.placed = false;
    computeLink(parent, pp, child, cp, pp.loose, link);
    pp.attached = child.handle;
    cp.attached = parent.handle;
    return true;
}

bool detach(World &w, VesselRecord &parent, AttachPoint &pp, double vel)
{
    VesselRecord *child = w.find(pp.attached);
    if (!child)
        return false;
    // As the simulator lets go: the parent's velocity, plus its turn at the child's place
    // (none while landed), plus vel along the point's direction as given, not made unit.
    const VECTOR3 turn = parent.landed ? vec(0, 0, 0) : cross(child->link.offset, parent.omega);
    child->rvel = parent.rvel + parent.rot * (turn + pp.dir * vel);
    child->landed = false;
    child->omega = tmul(child->rot, spinGlobal(w, parent));
    if (AttachPoint *cp = w.point(child->link.own_point))
        cp->attached = nullptr;
    child->link = ParentLink();
    pp.attached = nullptr;
    return true;
}

void detachFromParent(World &w, VesselRecord &child, double vel)
{
    VesselRecord *parent = w.find(child.link.parent);
    AttachPoint *pp = w.point(child.link.parent_point);
    if (parent && pp)
        detach(w, *parent, *pp, vel);
}

void relink(World &w, VesselRecord &owner, AttachPoint &changed)
{
    VesselRecord *parent = changed.toparent ? w.find(owner.link.parent) : &owner;
    VesselRecord *child = changed.toparent ? &owner : w.find(changed.attached);
    if (!parent || !child || child->link.parent != parent->handle)
        return;
    AttachPoint *pp = w.point(child->link.parent_point);
    AttachPoint *cp = w.point(child->link.own_point);
    if (!pp || !cp)
        return;
    // A loose link keeps the child's turn on the parent, only the place follows the point.
    const MATRIX3 kept = child->link.rot;
    computeLink(*parent, *pp, *child, *cp, false, child->link);
    if (pp->loose) {
        child->link.rot = kept;
        child->link.offset = pp->pos - kept * cp->pos;
    }
    placeChild(w, *parent, *child);
}

} // namespace standin

#include "operations/CatchTargetChoice.h"
#include "operations/PrefixMatch.h"

namespace
{
constexpr double search_radius_m = 1000.0;
// A grapple point lower than this, in tower coordinates, is not worth chasing.
constexpr double lowest_target_height_m = 60.0;
// A vessel's grapple point is its first point to a parent whose ID begins so.
const char *const grapple_id_prefix = "ARM";

ATTACHMENTHANDLE FindGrapplePoint(const VESSEL &v)
{
    const sdk::Count count = v.AttachmentCount(true);
    for (sdk::Count i = 0; i < count; ++i) {
        ATTACHMENTHANDLE point = v.GetAttachmentHandle(true, i);
        if (point && StartsWithNoCase(v.GetAttachmentId(point), grapple_id_prefix))
            return point;
    }
    return nullptr;
}

// A vessel on a parent (another tower's arms, a mount, any vessel) is not free to be caught.
// The one on this tower's own arms is: it stays the target while the catch slows down.
bool HangsElsewhere(const vardon &tower, const VESSEL &v)
{
    const sdk::Count count = v.AttachmentCount(true);
    for (sdk::Count i = 0; i < count; ++i) {
        const OBJHANDLE parent = v.GetAttachmentStatus(v.GetAttachmentHandle(true, i));
        if (parent)
            return parent != tower.GetHandle() ||
                   tower.GetAttachmentStatus(tower.catch_attach) != v.GetHandle();
    }
    return false;
}

bool WithinSearchRadius(const VESSEL &tower, OBJHANDLE other)
{
    VECTOR3 r;
    tower.GetRelativePos(other, r);
    return length(r) < search_radius_m;
}

// A candidate near enough, with a grapple point and free to be caught: its interface, with vessel
// and grapple filled; null for any other.
const VESSEL *Qualifies(const vardon &tower, OBJHANDLE candidate, CatchTarget &out)
{
    // The distance first: in a crowded world most vessels are far, and it asks the host
    // for less.
    if (!WithinSearchRadius(tower, candidate))
        return nullptr;
    const VESSEL *v = oapiGetVesselInterface(candidate);
    if (!v)
        return nullptr;
    out.grapple = FindGrapplePoint(*v);
    out.vessel = candidate;
    return out.grapple && !HangsElsewhere(tower, *v) ? v : nullptr;
}

const VESSEL *FindCandidate(vardon &tower, CatchTarget &out)
{
    // A vessel deleted from the arms counts as gone already.
    if (OBJHANDLE named = oapiGetObjectByName(tower.catch_target))
        return named != tower.deleted_vessel ? Qualifies(tower, named, out) : nullptr;
    const OBJHANDLE self = tower.GetHandle();
    const OBJHANDLE mounted = tower.GetAttachmentStatus(tower.mount_attach);
    const sdk::Count count = oapiGetVesselCount();
    for (sdk::Count i = 0; i < count; ++i) {
        OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
        if (!h || h == self || h == mounted || h == tower.deleted_vessel)
            continue;
        if (const VESSEL *v = Qualifies(tower, h, out))
            return v;
    }
    return nullptr;
}
} // namespace

bool ChooseCatchTarget(vardon &tower, CatchTarget &out)
{
    const VESSEL *target = FindCandidate(tower, out);
    if (!target)
        return false;
    VECTOR3 pos, dir, rot;
    target->GetAttachmentParams(out.grapple, pos, dir, rot);
    VECTOR3 global;
    target->Local2Global(pos, global);
    tower.Global2Local(global, out.point);
    VECTOR3 airspeed = _V(0, 0, 0);
    target->GetAirspeedVector(FRAME_HORIZON, airspeed);
    out.descent_mps = -airspeed.y;
    return out.point.y >= lowest_target_height_m;
}

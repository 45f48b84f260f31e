#include "operations/CatchTargetChoice.h"
#include "operations/PrefixMatch.h"

#include <cstring>

namespace
{
constexpr double search_radius_m = 1000.0;
// A grapple point lower than this, in tower coordinates, is not worth chasing.
constexpr double lowest_target_height_m = 60.0;
// A vessel's grapple point is its first point to a parent whose ID begins so.
const char *const grapple_id_prefix = "ARM";

inline ATTACHMENTHANDLE FindGrapplePoint(const VESSEL &v)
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

// The one test every vessel of the scan goes through, and the named one too: the vessel's
// grapple point when the vessel lies within the search radius and is free to be caught, null
// otherwise. The distance first: most vessels of a crowded world are far, and it asks the host
// for less.
inline ATTACHMENTHANDLE GrappleInReach(const vardon &tower, OBJHANDLE candidate)
{
    VECTOR3 r;
    tower.GetRelativePos(candidate, r);
    if (!(length(r) < search_radius_m))
        return nullptr;
    const VESSEL *v = oapiGetVesselInterface(candidate);
    const ATTACHMENTHANDLE grapple = v ? FindGrapplePoint(*v) : nullptr;
    return grapple && !HangsElsewhere(tower, *v) ? grapple : nullptr;
}

// The object that bears the target's name, looked up by the host only when it may have
// changed: the host's lookup walks every object, and a name that names nothing (as "AUTO"
// as a rule) would be walked for in every step.
OBJHANDLE NamedObject(vardon &tower)
{
    NameMissMemo &miss = tower.catch_target_miss;
    const sdk::Count count = oapiGetVesselCount();
    const OBJHANDLE last = count > 0 ? oapiGetVesselByIndex(static_cast<int>(count - 1)) : nullptr;
    if (miss.kept && miss.vessel_count == count && miss.last_vessel == last &&
        std::strcmp(miss.name, tower.catch_target) == 0)
        return nullptr;
    OBJHANDLE named = oapiGetObjectByName(tower.catch_target);
    miss.kept = !named;
    if (!named) {
        static_assert(sizeof miss.name == sizeof tower.catch_target, "the whole name is kept");
        std::memcpy(miss.name, tower.catch_target, sizeof miss.name);
        miss.vessel_count = count;
        miss.last_vessel = last;
    }
    return named;
}

// The target vessel and its grapple point, or null: the vessel named, when a vessel bears the
// target's name, else the first free one near enough.
OBJHANDLE FindCandidate(const vardon &tower, OBJHANDLE named, ATTACHMENTHANDLE &grapple)
{
    // A vessel deleted from the arms counts as gone already.
    const OBJHANDLE deleted = tower.deleted_vessel;
    if (named) {
        grapple = named != deleted ? GrappleInReach(tower, named) : nullptr;
        return grapple ? named : nullptr;
    }
    const OBJHANDLE self = tower.GetHandle();
    const OBJHANDLE mounted = tower.GetAttachmentStatus(tower.mount_attach);
    const sdk::Count count = oapiGetVesselCount();
    for (sdk::Count i = 0; i < count; ++i) {
        const OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
        if (!h || h == self || h == mounted || h == deleted)
            continue;
        if (const ATTACHMENTHANDLE point = GrappleInReach(tower, h)) {
            grapple = point;
            return h;
        }
    }
    return nullptr;
}

// Where the chosen target's grapple point stands and how fast it sinks; false when there is no
// target or it is too low to chase.
bool Describe(const vardon &tower, CatchTarget &out)
{
    const VESSEL *target = out.vessel ? oapiGetVesselInterface(out.vessel) : nullptr;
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
} // namespace

bool ChooseCatchTarget(vardon &tower, CatchTarget &out)
{
    out.vessel = FindCandidate(tower, NamedObject(tower), out.grapple);
    return Describe(tower, out);
}

bool SeeCatchTarget(const vardon &tower, CatchTarget &out)
{
    // The host's look-up takes a writable text, and the tower's is not the observer's to hand
    // out.
    char name[sizeof tower.catch_target];
    std::size_t n = 0;
    for (; n + 1 < sizeof name && tower.catch_target[n]; ++n)
        name[n] = tower.catch_target[n];
    name[n] = '\0';
    out.vessel = FindCandidate(tower, oapiGetObjectByName(name), out.grapple);
    return Describe(tower, out);
}

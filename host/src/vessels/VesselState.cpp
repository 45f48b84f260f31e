// What a module reads of its vessel's state and place.
#include "VesselAPI.h"
#include "core/Access.h"
#include "math/Vec.h"
#include "vessels/Motion.h"

using namespace standin;

namespace
{
const VECTOR3 kZero = {{0, 0, 0}};
} // namespace

char *VESSEL::GetName() const
{
    // The host owns the text; a vessel that is gone has an empty name.
    static char none[] = "";
    VesselRecord *r = recordOf(this);
    // The pointer leads into the record's own string, so it holds only until the name changes or
    // the record goes.
    return r ? &r->name[0] : none;
}

double VESSEL::GetMass() const
{
    const VesselRecord *r = recordOf(this);
    return r ? r->mass() : 0;
}

bool VESSEL::GetThrustVector(VECTOR3 &T) const
{
    const VesselRecord *r = recordOf(this);
    const bool valid = r && r->engine.thrust_valid;
    // T is zeroed when no thrust is valid, so a caller that ignores the result reads no stale
    // force.
    T = valid ? r->engine.thrust : kZero;
    return valid;
}

void VESSEL::GetGlobalPos(VECTOR3 &pos) const
{
    const VesselRecord *r = recordOf(this);
    pos = r ? globalPos(*currentWorld(), *r) : kZero;
}

void VESSEL::GetRelativePos(OBJHANDLE hRef, VECTOR3 &pos) const
{
    const VesselRecord *r = recordOf(this);
    VECTOR3 ref;
    // ref is set only when the handle is known, hence the test before the subtraction, which
    // points from hRef to the vessel.
    if (r && objectGlobalPos(*currentWorld(), hRef, ref))
        pos = globalPos(*currentWorld(), *r) - ref;
    else
        pos = kZero;
}

bool VESSEL::GetAirspeedVector(REFFRAME frame, VECTOR3 &v) const
{
    VesselRecord *r = recordOf(this);
    v = kZero;
    if (!r)
        return false;
    const World &w = *currentWorld();
    const VECTOR3 a = airspeed(w, *r);
    const MATRIX3 &planet = w.planetState().rot;
    switch (frame) {
    case FRAME_GLOBAL:
        v = a;
        return true;
    case FRAME_LOCAL:
        // The transpose of a rotation undoes it: if rot takes +z to global +x, a global (5, 0, 0)
        // reads (0, 0, 5) here.
        v = tmul(r->rot, a);
        return true;
    case FRAME_REFLOCAL:
        v = tmul(planet, a);
        return true;
    case FRAME_HORIZON:
        // Position and velocity both go to planet-fixed axes first, since the horizon axes are
        // found and expressed there.
        v = tmul(placeAt(*r, tmul(planet, r->rpos)).horizon, tmul(planet, a));
        return true;
    }
    // A frame not listed above leaves v at zero.
    return false;
}

void VESSEL::Local2Global(const VECTOR3 &local, VECTOR3 &global) const
{
    const VesselRecord *r = recordOf(this);
    global = r ? r->rot * local + globalPos(*currentWorld(), *r) : kZero;
}

void VESSEL::Global2Local(const VECTOR3 &global, VECTOR3 &local) const
{
    const VesselRecord *r = recordOf(this);
    // The reverse of Local2Global: the origin must come off before turning back, as it is in
    // global axes.
    local = r ? tmul(r->rot, global - globalPos(*currentWorld(), *r)) : kZero;
}

const OBJHANDLE VESSEL::GetGravityRef() const
{
    return recordOf(this) ? currentWorld()->planet().handle : nullptr;
}

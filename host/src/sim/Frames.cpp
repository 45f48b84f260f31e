// Read-back of the planet and the scenario's angle convention for the driver.
#include "standin/Frames.h"

#include "core/World.h"
#include "math/Vec.h"
#include "scenario/DefaultState.h"
#include "standin/Sim.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

namespace standin
{

void planetInfo(const Sim &sim, PlanetInfo &out)
{
    const World &w = sim.world();
    const PlanetState &p = w.planetState();
    out.name = w.planet().name;
    out.radius_m = w.planet().radius;
    out.global_pos = p.pos;
    out.global_vel = p.vel;
    out.rotation = p.rot;
    out.spin = spinVector(p);
}

VECTOR3 vesselTurnRate(const Sim &sim, OBJHANDLE h)
{
    // A landed vessel's own omega is zero, so spinGlobal gives it the planet's spin instead. tmul
    // takes the global vector into the vessel's axes. An unknown handle also gives zero, the same
    // answer as a vessel that does not turn, so callers who need to tell them apart must check the
    // handle first.
    const World &w = sim.world();
    const VesselRecord *v = w.find(h);
    return v ? tmul(v->rot, spinGlobal(w, *v)) : vec(0, 0, 0);
}

MATRIX3 rotationOfArot(const VECTOR3 &arot_rad)
{
    return fromEuler(arot_rad);
}

VECTOR3 arotOfRotation(const MATRIX3 &rotation)
{
    return toEuler(rotation);
}

VECTOR3 vrotOfTurnRate(const VECTOR3 &turn)
{
    return vrotOfTurn(turn);
}

VECTOR3 turnRateOfVrot(const VECTOR3 &vrot)
{
    return turnOfVrot(vrot);
}

} // namespace standin

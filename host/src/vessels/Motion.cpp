#include "vessels/Motion.h"

#include "core/World.h"
#include "math/Vec.h"
#include "vessels/GroundContact.h"
#include "vessels/VesselRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace standin
{

namespace
{
double gm(const World &w)
{
    return BodyConstants::kGravity * w.planet().mass;
}

VECTOR3 gravity(const World &w, const VECTOR3 &r)
{
    const double d = length(r);
    return d > 0 ? r * (-gm(w) / (d * d * d)) : vec(0, 0, 0);
}

VECTOR3 upAt(const VECTOR3 &r)
{
    return unitOrZero(r);
}

// Thrust as an acceleration in global axes.
VECTOR3 thrustAccel(const VesselRecord &v)
{
    const double m = v.mass();
    if (!v.engine.thrust_valid || !(m > 0))
        return vec(0, 0, 0);
    return (v.rot * v.engine.thrust) * (1.0 / m);
}

void turnBy(VesselRecord &v, double dt)
{
    const double rate = length(v.omega);
    if (rate > 0)
        v.rot = orthonormal(v.rot * v.turn.get(TurnStep{v.omega, dt}, [&] {
            return rotAxis(v.omega * (1.0 / rate), rate * dt);
        }));
}

void integrate(const World &w, VesselRecord &v, double dt)
{
    // Kick-drift-kick: keeps orbits from creeping outward at coarse steps.
    const VECTOR3 a_thrust = thrustAccel(v);
    v.rvel = v.rvel + (gravity(w, v.rpos) + a_thrust) * (0.5 * dt);
    v.rpos = v.rpos + v.rvel * dt;
    v.rvel = v.rvel + (gravity(w, v.rpos) + a_thrust) * (0.5 * dt);
    turnBy(v, dt);
}

// Whether a touchdown point may reach the ground within the step.
bool nearGround(const World &w, const VesselRecord &v, double dt)
{
    constexpr double kMargin_m = 1;
    if (v.touchdown.size() < 3)
        return false;
    const double reach = length(v.rvel - surfaceVelocity(w.planetState(), v.rpos)) * dt;
    for (const TOUCHDOWNVTX &t : v.touchdown)
        if (length(v.rpos + v.rot * t.pos) - w.planet().radius < reach + kMargin_m)
            return true;
    return false;
}

void kick(const World &w, VesselRecord &v, const VECTOR3 &a_thrust, double h)
{
    const GroundPush push = groundPush(w, v, 2 * h);
    const double m = v.mass();
    const VECTOR3 rvel = v.rvel + (gravity(w, v.rpos) + a_thrust + push.force * (1.0 / m)) * h;
    const VECTOR3 inertia = v.pmi * m;
    VECTOR3 omega = v.omega;
    for (int k = 0; k < 3; ++k)
        if (inertia.data[k] > 0)
            omega.data[k] += push.moment.data[k] / inertia.data[k] * h;
    // A push no number can hold is left out, as groundPush leaves out one past measure.
    if (std::isfinite(length(rvel)) && std::isfinite(length(omega))) {
        v.rvel = rvel;
        v.omega = omega;
    }
}

// Near the ground the step is cut into pieces the feet's springs can follow, the ground's
// push counted in each kick. True when a point touches the ground at the end.
bool integrateOnGround(const World &w, VesselRecord &v, double dt)
{
    constexpr long kMostPieces = 10000;
    const long pieces = std::clamp(long(std::ceil(dt / springStep(v))), 1L, kMostPieces);
    const double h = dt / double(pieces);
    const VECTOR3 a_thrust = thrustAccel(v);
    for (long i = 0; i < pieces; ++i) {
        kick(w, v, a_thrust, 0.5 * h);
        v.rpos = v.rpos + v.rvel * h;
        turnBy(v, h);
        kick(w, v, a_thrust, 0.5 * h);
    }
    return groundPush(w, v, dt).touching;
}

// A landed vessel whose thrust lifts more than its weight leaves the ground.
bool liftsOff(const World &w, const VesselRecord &v)
{
    const double d = length(v.rpos);
    if (!v.engine.thrust_valid || !(d > 0))
        return false;
    const double lift = dot(v.rot * v.engine.thrust, upAt(v.rpos));
    return lift > v.mass() * gm(w) / (d * d);
}

void unland(const World &w, VesselRecord &v)
{
    v.landed = false;
    v.omega = tmul(v.rot, spinGlobal(w, v));
}

// A free vessel without three feet that comes down to the surface stands there at once.
void touchdownCheck(const World &w, VesselRecord &v)
{
    const double h = length(v.rpos) - w.planet().radius;
    const double stand = standingHeight(w, v);
    if (h <= stand && dot(airspeed(w, v), upAt(v.rpos)) <= 0) // down to its feet, not rising
        land(w, v, stand);
}

// As the simulator lands a vessel that has lain still on its feet: where it lies, as it lies.
void landAsItLies(const World &w, VesselRecord &v)
{
    updatePlace(w, v);
    v.landed = true;
    v.arot_set = false;
    v.rest.testing = false;
    pin(w, v);
}

void moveRoot(World &w, VesselRecord &v, double dt)
{
    if (v.landed && liftsOff(w, v))
        unland(w, v);
    if (v.landed) {
        pin(w, v);
        return;
    }
    if (v.touchdown.size() < 3) {
        integrate(w, v, dt);
        touchdownCheck(w, v);
        return;
    }
    // A free vessel on its feet: the ground pushes on them, and once it has lain still long
    // enough it is landed there.
    const bool touching =
        nearGround(w, v, dt) ? integrateOnGround(w, v, dt) : (integrate(w, v, dt), false);
    if (restsOnGround(w, v, touching))
        landAsItLies(w, v);
}
} // namespace

VECTOR3 globalPos(const World &w, const VesselRecord &v)
{
    return w.planetState().pos + v.rpos;
}

VECTOR3 globalVel(const World &w, const VesselRecord &v)
{
    return w.planetState().vel + v.rvel;
}

bool objectGlobalPos(const World &w, OBJHANDLE h, VECTOR3 &out)
{
    if (h && h == w.sun().handle) {
        out = vec(0, 0, 0);
        return true;
    }
    if (h && h == w.planet().handle) {
        out = w.planetState().pos;
        return true;
    }
    if (const VECTOR3 *rpos = w.findPosition(h)) {
        out = w.planetState().pos + *rpos;
        return true;
    }
    return false;
}

VECTOR3 spinGlobal(const World &w, const VesselRecord &v)
{
    return v.landed ? spinVector(w.planetState()) : v.rot * v.omega;
}

VECTOR3 airspeed(const World &w, const VesselRecord &v)
{
    if (v.air_held)
        return v.air_end;
    if (v.landed)
        return vec(0, 0, 0);
    return v.rvel - surfaceVelocity(w.planetState(), v.rpos);
}

void pin(const World &w, VesselRecord &v)
{
    const PlanetState &p = w.planetState();
    const SurfacePlace from = {v.lng, v.lat, v.alt, v.surf_rot, w.planet().radius};
    const PinnedPlace &place = v.pinned.get(from, [&] {
        return PinnedPlace{planetFixed(v.lng, v.lat, from.radius + v.alt),
                           horizonAxes(v.lng, v.lat) * v.surf_rot};
    });
    v.rpos = p.rot * place.pos;
    v.rvel = surfaceVelocity(p, v.rpos);
    v.rot = p.rot * place.rot;
    v.omega = vec(0, 0, 0);
}

double headingOf(const VesselRecord &v)
{
    // Forward in horizon axes; with the nose (nearly) straight up or down, the vessel's top
    // tells the heading instead.
    constexpr double kVerticalNose = 1e-3;
    const VECTOR3 f = column(v.surf_rot, 2), top = column(v.surf_rot, 1);
    return std::hypot(f.x, f.z) > kVerticalNose ? std::atan2(f.x, f.z) : std::atan2(top.x, top.z);
}

void setHeading(VesselRecord &v, double heading)
{
    v.surf_rot = rotY(heading);
}

const PlaceAt &placeAt(VesselRecord &v, const VECTOR3 &pf)
{
    return v.place_at.get(pf, [&] {
        PlaceAt at;
        lngLat(pf, at.lng, at.lat);
        at.horizon = horizonAxes(at.lng, at.lat);
        return at;
    });
}

void updatePlace(const World &w, VesselRecord &v)
{
    const VECTOR3 pf = tmul(w.planetState().rot, v.rpos);
    const PlaceAt &at = placeAt(v, pf);
    v.lng = at.lng;
    v.lat = at.lat;
    v.alt = length(pf) - w.planet().radius;
    v.surf_rot = transpose(at.horizon) * transpose(w.planetState().rot) * v.rot;
}

void land(const World &w, VesselRecord &v, double alt)
{
    updatePlace(w, v);
    setHeading(v, headingOf(v)); // upright, facing where it faced along the ground
    v.alt = alt;
    v.landed = true;
    v.arot_set = false; // its place is its own now, not its scenario's
    pin(w, v);
}

double standingHeight(const World &w, const VesselRecord &v)
{
    const std::vector<TOUCHDOWNVTX> &td = v.touchdown;
    if (td.size() < 3) { // no plane to stand on: the lowest point, uncompressed
        double lowest = 0;
        for (const TOUCHDOWNVTX &t : td)
            lowest = std::min(lowest, t.pos.y);
        return lowest < 0 ? -lowest : 0.0;
    }
    // The first three points carry the vessel. In axes of their plane (x along 1 -> 2, y its
    // upward normal), each point i sinks by c_i = h + a x_i + b z_i per newton of weight,
    // where the plane's sink h and tilts a, b balance the springs' force and moments.
    const VECTOR3 p0 = td[0].pos, p1 = td[1].pos, p2 = td[2].pos;
    const VECTOR3 n = cross(p0 - (p1 + p2) * 0.5, p2 - p1);
    if (!(length(n) > 0))
        return 0;
    const VECTOR3 ny = unitOrZero(n), nx = unitOrZero(p2 - p1), nz = cross(nx, ny);
    double s[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}; // sums of k, k x, k z, k x x, ...
    double x[3], z[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = dot(nx, td[i].pos);
        z[i] = dot(nz, td[i].pos);
        const double k = td[i].stiffness, f[3] = {1, x[i], z[i]};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                s[r][c] += k * f[r] * f[c];
    }
    // s (h, a, b) = (1, 0, 0), by Cramer's rule.
    const double det = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
                       s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
                       s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
    // Differs: loading a scenario, the simulator presses a vessel without tanks in by the
    // mass it had before its class's was counted (next to nothing); here by its own mass.
    const double r = w.planet().radius;
    const double weight_n = v.mass() * gm(w) / (r * r);
    VECTOR3 sunk[3] = {p0, p1, p2};
    // Soft or degenerate springs give no finite balance (the simulator divides by zero
    // there and loses the vessel); differs: such a vessel stands on its points uncompressed.
    if (std::isfinite(det) && std::fabs(det) > 0) {
        const double h = (s[1][1] * s[2][2] - s[1][2] * s[2][1]) / det;
        const double a = -(s[1][0] * s[2][2] - s[1][2] * s[2][0]) / det;
        const double b = (s[1][0] * s[2][1] - s[1][1] * s[2][0]) / det;
        for (int i = 0; i < 3; ++i) {
            const double sink = (h + a * x[i] + b * z[i]) * weight_n;
            if (std::isfinite(sink))
                sunk[i] = sunk[i] + ny * sink;
        }
    }
    const VECTOR3 m = cross(sunk[0] - (sunk[1] + sunk[2]) * 0.5, sunk[2] - sunk[1]);
    return length(m) > 0 ? dot(unitOrZero(m), sunk[0] * -1.0) : 0;
}

void evaluateThrust(VesselRecord &v, double dt)
{
    MainEngine &e = v.engine;
    const bool fed = e.has_tank && e.propellant_kg > 0;
    const double f =
        (fed && e.max_thrust_n > 0) ? std::clamp(e.throttle, 0.0, 1.0) * e.max_thrust_n : 0;
    e.thrust = e.dir * f;
    e.thrust_valid = f > 0;
    const double rate = e.isp_ms * e.efficiency;
    if (e.thrust_valid && rate > 0)
        e.propellant_kg = std::max(0.0, e.propellant_kg - f / rate * dt);
}

void placeChild(World &w, const VesselRecord &parent, VesselRecord &child)
{
    const VECTOR3 offset = parent.rot * child.link.offset;
    child.rot = parent.rot * child.link.rot;
    child.rpos = parent.rpos + offset;
    child.rvel = parent.rvel; // as the simulator carries it: the parent's own velocity
    child.landed = parent.landed;
    child.arot_set = false; // the parent places it
    if (child.landed) {
        updatePlace(w, child);
        child.omega = vec(0, 0, 0);
    } else {
        child.omega = tmul(child.rot, spinGlobal(w, parent));
    }
    child.link.placed = true;
    carryChildren(w, child);
}

void carryChildren(World &w, VesselRecord &parent)
{
    for (auto &cp : parent.child_points) {
        if (!cp->attached)
            continue;
        VesselRecord *child = w.find(cp->attached);
        if (child && child->link.parent == parent.handle)
            placeChild(w, parent, *child);
    }
}

void moveAll(World &w, double dt)
{
    for (std::size_t i = 0; i < w.vesselCount(); ++i) {
        VesselRecord *v = w.vesselAt(i);
        if (v->link.parent)
            continue;
        moveRoot(w, *v, dt);
        carryChildren(w, *v);
    }
}

} // namespace standin

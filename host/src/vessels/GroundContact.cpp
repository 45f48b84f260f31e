#include "vessels/GroundContact.h"

#include "core/World.h"
#include "math/Vec.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

#include <algorithm>
#include <cmath>

namespace standin
{

namespace
{
// The simulator's limits on its springs and friction.
constexpr double kDeepestSink_m = 1.0;   // a point counts at most this far below the ground
constexpr double kFrictionPress_m = 0.1; // friction grows with the sink up to this depth
constexpr double kSlowSlide_mps = 10;    // below this sliding speed friction fades out
constexpr double kSlideFade_per_mps = 0.1;
constexpr double kMostTurnPerStep_rad = 10 * 3.14159265358979323846 / 180;
// A twentieth of a spring's swing per piece of a step.
constexpr double kSwingShare_rad = 0.05;
// Lying still: looked at no more often than this, moving less than this, for this long.
constexpr double kRestLook_s = 0.1;
constexpr double kStill_per_s = 1e-4; // m^2/s of place and rad/s of turn
constexpr double kRestTime_s = 5;

// Friction of one point along one direction, against the sliding speed there.
double friction(double mu, double press_n, double speed)
{
    double f = mu * press_n;
    if (std::fabs(speed) < kSlowSlide_mps)
        f *= std::sqrt(std::fabs(kSlideFade_per_mps * speed));
    return speed > 0 ? -f : f;
}

// Scales a direction's friction so that it cannot turn the vessel's slide around in a step.
void limitFriction(double &total, double *each, const bool *touching, std::size_t n, double most)
{
    if ((most >= 0 && total > most) || (most <= 0 && total < most)) {
        const double scale = total != 0 ? most / total : 0;
        for (std::size_t i = 0; i < n; ++i)
            if (touching[i])
                each[i] *= scale;
        total = most;
    }
}

double turnAngle(const MATRIX3 &a, const MATRIX3 &b)
{
    const MATRIX3 d = transpose(a) * b;
    return std::acos(std::clamp((d.m11 + d.m22 + d.m33 - 1) / 2, -1.0, 1.0));
}
} // namespace

GroundPush groundPush(const World &w, const VesselRecord &v, double dt)
{
    GroundPush out;
    const std::size_t n = std::min<std::size_t>(v.touchdown.size(), 64);
    const double m = v.mass();
    if (n < 3 || !(m > 0) || !(dt > 0))
        return out;
    const double radius = w.planet().radius;
    double sink[64];
    bool touching[64];
    for (std::size_t i = 0; i < n; ++i) {
        sink[i] = length(v.rpos + v.rot * v.touchdown[i].pos) - radius;
        touching[i] = sink[i] < 0;
        out.touching = out.touching || touching[i];
    }
    if (!out.touching)
        return out;
    // Axes of the ground in the vessel's frame: its normal, and the vessel's length and
    // breadth along it.
    const std::vector<TOUCHDOWNVTX> &td = v.touchdown;
    const VECTOR3 up = tmul(v.rot, unitOrZero(v.rpos));
    const VECTOR3 d1 = td[0].pos - (td[1].pos + td[2].pos) * 0.5;
    const VECTOR3 along = unitOrZero(d1 - up * dot(d1, up)), across = cross(up, along);
    const VECTOR3 slide = tmul(v.rot, airspeed(w, v));
    double fn[64], flng[64], flat[64];
    double fn_total = 0, flng_total = 0, flat_total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        fn[i] = flng[i] = flat[i] = 0;
        if (!touching[i])
            continue;
        const TOUCHDOWNVTX &t = td[i];
        const double s = std::max(sink[i], -kDeepestSink_m);
        const VECTOR3 gv = slide + cross(v.omega, t.pos);
        const double press = std::min(-s, kFrictionPress_m) * t.stiffness;
        flng[i] = friction(i < 3 ? t.mu_lng : t.mu, press, dot(gv, along));
        flat[i] = friction(t.mu, press, dot(gv, across));
        fn[i] = -s * t.stiffness - dot(gv, up) * t.damping;
        fn_total += fn[i];
        flng_total += flng[i];
        flat_total += flat[i];
    }
    limitFriction(flng_total, flng, touching, n, -dot(slide, along) * m / dt);
    limitFriction(flat_total, flat, touching, n, -dot(slide, across) * m / dt);
    VECTOR3 moment = vec(0, 0, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (touching[i])
            moment = moment + cross(td[i].pos, up * fn[i] + along * flng[i] + across * flat[i]);
    // As the simulator: an impact turns the vessel by at most 10 degrees in a step.
    const VECTOR3 inertia = v.pmi * m;
    VECTOR3 turn = vec(0, 0, 0);
    for (int k = 0; k < 3; ++k)
        turn.data[k] = inertia.data[k] > 0 ? moment.data[k] / inertia.data[k] * dt * dt : 0;
    const double angle = length(turn);
    if (angle > kMostTurnPerStep_rad)
        moment = moment * (kMostTurnPerStep_rad / angle);
    const VECTOR3 force = v.rot * (up * fn_total + along * flng_total + across * flat_total);
    // Springs or feet past all measure give no push a step could use; differs: the simulator
    // would lose the vessel to numbers that are no longer finite.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(force.data[k]) || !std::isfinite(moment.data[k]))
            return out;
    out.force = force;
    out.moment = moment;
    return out;
}

double springStep(const VesselRecord &v)
{
    double k = 0;
    for (const TOUCHDOWNVTX &t : v.touchdown)
        k += std::max(0.0, t.stiffness);
    const double m = v.mass();
    return (k > 0 && m > 0) ? kSwingShare_rad / std::sqrt(k / m) : 1e9;
}

bool restsOnGround(const World &w, VesselRecord &v, bool touching)
{
    VesselRecord::RestTest &r = v.rest;
    const double now = w.simt();
    const VECTOR3 place = tmul(w.planetState().rot, v.rpos);
    // Differs: the simulator compares the global orientations, the planet's own turn
    // included (as its comment there says it should not); here the turn on the planet.
    const MATRIX3 turn = transpose(w.planetState().rot) * v.rot;
    if (!touching || v.engine.thrust_valid) {
        r.testing = false;
        return false;
    }
    if (!r.testing) {
        r = {true, now, place, turn};
        return false;
    }
    const double dt = now - r.since;
    if (dt < kRestLook_s)
        return false;
    const VECTOR3 moved = place - r.place;
    const double angle = turnAngle(r.turn, turn);
    r.place = place;
    r.turn = turn;
    if (dot(moved, moved) / dt > kStill_per_s || angle / dt > kStill_per_s) {
        r.since = now;
        return false;
    }
    return now - r.since > kRestTime_s;
}

} // namespace standin

#include "bodies/Bodies.h"

#include "math/Angles.h"
#include "math/Vec.h"

#include <cmath>

namespace standin
{

PlanetState planetAt(double mjd)
{
    using C = BodyConstants;
    const double days = mjd - C::kEpoch_mjd;
    const double t = days * C::kSecondsPerDay;
    const double n = 2 * kPi / (C::kOrbitPeriod_d * C::kSecondsPerDay);
    const double w = 2 * kPi / C::kSiderealDay_s;
    const double theta = C::kOrbitPhaseAtEpoch_deg * kRadPerDeg + n * t;
    // The axis: tilted by the obliquity away from the ecliptic zenith, its node turning
    // with the precession. Columns: where the planet-fixed axes point before the day's turn.
    const double node = C::kNodeAtEpoch_rad + 2 * kPi / C::kPrecessionPeriod_d * days;
    const double cl = std::cos(node), sl = std::sin(node);
    const double ce = std::cos(C::kObliquity_rad), se = std::sin(C::kObliquity_rad);
    const MATRIX3 tilt = {{cl, -sl * se, -sl * ce, 0, ce, -se, sl, cl * se, cl * ce}};
    // The day's turn about the axis; planet x (longitude 0) turns toward +z as it grows.
    // Whole turns are dropped before the trigonometry (t reaches 1e9 s), and the node's
    // motion is taken out, as the simulator does.
    const double turns = std::fmod(t / C::kSiderealDay_s, 1.0);
    const double phi = C::kRotationOffset_rad + 2 * kPi * turns - (node - C::kNodeAtEpoch_rad) * ce;
    PlanetState p;
    p.pos = vec(C::kOrbitRadius_m * std::cos(theta), 0, C::kOrbitRadius_m * std::sin(theta));
    p.vel =
        vec(-C::kOrbitRadius_m * n * std::sin(theta), 0, C::kOrbitRadius_m * n * std::cos(theta));
    p.rot = tilt * rotY(-phi);
    p.spin = column(tilt, 1) * -w;
    return p;
}

MATRIX3 horizonAxes(double lng, double lat)
{
    const double cl = std::cos(lng), sl = std::sin(lng), cb = std::cos(lat), sb = std::sin(lat);
    const VECTOR3 east = vec(-sl, 0, cl);
    const VECTOR3 up = vec(cb * cl, sb, cb * sl);
    const VECTOR3 north = vec(-sb * cl, cb, -sb * sl);
    return fromColumns(east, up, north);
}

VECTOR3 planetFixed(double lng, double lat, double radius)
{
    return vec(std::cos(lat) * std::cos(lng), std::sin(lat), std::cos(lat) * std::sin(lng)) *
           radius;
}

void lngLat(const VECTOR3 &pf, double &lng, double &lat)
{
    const double r = length(pf);
    lng = std::atan2(pf.z, pf.x);
    lat = r > 0 ? std::asin(pf.y / r) : 0;
}

} // namespace standin

#include "bodies/Bodies.h"

#include "math/Angles.h"
#include "math/Vec.h"

#include <cmath>

namespace standin
{

PlanetState planetAt(double mjd)
{
    using C = BodyConstants;
    const double t = (mjd - C::kEpoch_mjd) * C::kSecondsPerDay;
    const double n = 2 * kPi / (C::kOrbitPeriod_d * C::kSecondsPerDay);
    const double w = 2 * kPi / C::kSiderealDay_s;
    const double theta = C::kOrbitPhaseAtEpoch_deg * kRadPerDeg + n * t;
    // Keep the turned angle small before the trigonometry: t reaches 1e9 s. Planet x
    // (longitude 0) turns toward global +z as the angle grows: a negative angle about +y,
    // formed negative (the same bits as the angle negated) so that its cosine and sine
    // come from one call.
    const double minus_phi = -(C::kMeridianAtEpoch_deg * kRadPerDeg) - std::fmod(w * t, 2 * kPi);
    PlanetState p;
    p.pos = vec(C::kOrbitRadius_m * std::cos(theta), 0, C::kOrbitRadius_m * std::sin(theta));
    p.vel =
        vec(-C::kOrbitRadius_m * n * std::sin(theta), 0, C::kOrbitRadius_m * n * std::cos(theta));
    p.rot = rotY(minus_phi);
    p.spin_rate = w;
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

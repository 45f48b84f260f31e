// The sun and the one planet of the stand-in's solar system, and where they are at a date.
//
// The global frame is ecliptic, left-handed, +y the ecliptic zenith, the sun at its origin.
// The planet turns as the simulator's Earth does (its Config/Earth.cfg): an axis tilted by
// the obliquity, precessing slowly, and a sidereal turn from an offset at the epoch. Its
// orbit is a circle in the ecliptic.
#ifndef STANDIN_BODIES_BODIES_H
#define STANDIN_BODIES_BODIES_H

#include "OrbiterAPI.h"
#include "math/Vec.h"

#include <string>

namespace standin
{

struct BodyConstants {
    static constexpr double kSunMass_kg = 1.98847e30;
    static constexpr double kSunRadius_m = 6.957e8;
    static constexpr double kPlanetMass_kg = 5.973698968e24;
    static constexpr double kPlanetRadius_m = 6.37101e6;
    // Earth's rotation and precession parameters.
    static constexpr double kSiderealDay_s = 86164.10132;
    static constexpr double kObliquity_rad = 0.4090928023;
    static constexpr double kRotationOffset_rad = 4.88948754; // turned at the epoch
    static constexpr double kPrecessionPeriod_d = -9413040.4; // of the axis' node
    static constexpr double kNodeAtEpoch_rad = 0;
    static constexpr double kOrbitRadius_m = 1.495978707e11; // 1 AU
    static constexpr double kOrbitPeriod_d = 365.256;
    static constexpr double kGravity = 6.67259e-11; // m^3 / (kg s^2), the simulator's value
    // At the epoch (MJD 51544.5, noon at longitude 0) the planet stands at ecliptic
    // longitude 100.46 deg, so that with the turn above the sun stands near longitude 0
    // at noon there, as it does on Earth.
    static constexpr double kEpoch_mjd = 51544.5;
    static constexpr double kOrbitPhaseAtEpoch_deg = 100.46;
    static constexpr double kSecondsPerDay = 86400.0;
};

struct Body {
    OBJHANDLE handle = nullptr;
    std::string name;
    double mass = 0, radius = 0;
};

// The planet's state at a date.
struct PlanetState {
    VECTOR3 pos = {{0, 0, 0}}, vel = {{0, 0, 0}}; // global
    MATRIX3 rot = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};  // planet-fixed axes to global axes
    VECTOR3 spin = {{0, 0, 0}};                   // turn rate, rad/s, global axes
};

PlanetState planetAt(double mjd);
// Velocity of the turning surface (or air) at r, relative to the planet's centre, global axes.
inline VECTOR3 surfaceVelocity(const PlanetState &p, const VECTOR3 &r)
{
    return cross(p.spin, r);
}
// The planet's turn rate as a vector in global axes.
inline VECTOR3 spinVector(const PlanetState &p)
{
    return p.spin;
}
// Horizon axes (x east, y up, z north) at a planet-fixed longitude and latitude (radians),
// as columns in planet-fixed axes.
MATRIX3 horizonAxes(double lng, double lat);
// Planet-fixed position of longitude, latitude (radians) and distance from the centre.
VECTOR3 planetFixed(double lng, double lat, double radius);
// Longitude and latitude (radians) of a planet-fixed position.
void lngLat(const VECTOR3 &pf, double &lng, double &lat);

} // namespace standin

#endif

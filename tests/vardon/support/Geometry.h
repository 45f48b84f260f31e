// Where the tests expect points to go: turns about axes through points, distances.
#ifndef VARDON_TESTS_SUPPORT_GEOMETRY_H
#define VARDON_TESTS_SUPPORT_GEOMETRY_H

#include "OrbiterAPI.h"

#include <cmath>

namespace geometry
{
constexpr double pi = 3.14159265358979323846;

inline VECTOR3 plus(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x + b.x, a.y + b.y, a.z + b.z);
}

inline double distanceBetween(const VECTOR3 &a, const VECTOR3 &b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

// p turned by deg about the vertical through c; a positive angle takes +z toward +x.
inline VECTOR3 aboutVertical(const VECTOR3 &p, const VECTOR3 &c, double deg)
{
    const double a = deg * pi / 180, x = p.x - c.x, z = p.z - c.z;
    return _V(c.x + std::cos(a) * x + std::sin(a) * z, p.y,
              c.z - std::sin(a) * x + std::cos(a) * z);
}

// p turned by deg about the line through c along +x; a positive angle takes +y toward +z.
inline VECTOR3 aboutLateral(const VECTOR3 &p, const VECTOR3 &c, double deg)
{
    const double a = deg * pi / 180, y = p.y - c.y, z = p.z - c.z;
    return _V(p.x, c.y + std::cos(a) * y - std::sin(a) * z,
              c.z + std::sin(a) * y + std::cos(a) * z);
}
} // namespace geometry

#endif

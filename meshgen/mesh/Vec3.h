// A point or direction in tower coordinates (metres, y up, left-handed like the simulator).
#ifndef MESHGEN_MESH_VEC3_H
#define MESHGEN_MESH_VEC3_H

#include <cmath>

namespace towermesh
{

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a)
{
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(double s, Vec3 a)
{
    return a * s;
}
inline double Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a)
{
    return std::sqrt(Dot(a, a));
}
inline Vec3 Unit(Vec3 a)
{
    double l = Length(a);
    return l > 0 ? a * (1.0 / l) : Vec3{0, 0, 0};
}

// The same plan position at another height.
inline Vec3 AtHeight(Vec3 p, double y)
{
    return {p.x, y, p.z};
}

// Turns p about the axis through ref by angle (radians), in the simulator's sense: a positive
// angle about +y takes +z toward +x.
inline Vec3 RotateAbout(Vec3 p, Vec3 ref, Vec3 axis, double angle)
{
    Vec3 k = Unit(axis), v = p - ref;
    double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    Vec3 r = {(t * k.x * k.x + c) * v.x + (t * k.x * k.y - k.z * s) * v.y +
                  (t * k.x * k.z + k.y * s) * v.z,
              (t * k.x * k.y + k.z * s) * v.x + (t * k.y * k.y + c) * v.y +
                  (t * k.y * k.z - k.x * s) * v.z,
              (t * k.x * k.z - k.y * s) * v.x + (t * k.y * k.z + k.x * s) * v.y +
                  (t * k.z * k.z + c) * v.z};
    return ref + r;
}

} // namespace towermesh

#endif

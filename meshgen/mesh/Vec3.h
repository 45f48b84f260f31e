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
inline double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double lengthOf(Vec3 a)
{
    return std::sqrt(dot(a, a));
}
inline Vec3 unitOf(Vec3 a)
{
    double l = lengthOf(a);
    return l > 0 ? a * (1.0 / l) : Vec3{0, 0, 0};
}

// The same plan position at another height.
inline Vec3 atHeight(Vec3 p, double y)
{
    return {p.x, y, p.z};
}

} // namespace towermesh

#endif

// Vector and matrix arithmetic the host needs beyond the SDK's helpers (+, -, length, tmul ...).
#ifndef STANDIN_MATH_VEC_H
#define STANDIN_MATH_VEC_H

#include "OrbiterAPI.h"

#include <cmath>

namespace standin
{

inline VECTOR3 vec(double x, double y, double z)
{
    return _V(x, y, z);
}
inline VECTOR3 operator*(double s, const VECTOR3 &a)
{
    return a * s;
}
inline double dot(const VECTOR3 &a, const VECTOR3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 cross(const VECTOR3 &a, const VECTOR3 &b)
{
    return vec(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// The unit vector along a, or zero for a zero (or non-finite) vector (the SDK's unit gives NaN).
inline VECTOR3 unitOrZero(const VECTOR3 &a)
{
    const double l = length(a);
    return (l > 0 && std::isfinite(l)) ? a * (1.0 / l) : vec(0, 0, 0);
}

// The matrix whose columns are a, b, c.
inline MATRIX3 fromColumns(const VECTOR3 &a, const VECTOR3 &b, const VECTOR3 &c)
{
    MATRIX3 m = {{a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z}};
    return m;
}
inline VECTOR3 column(const MATRIX3 &m, int i)
{
    return vec(m.data[i], m.data[3 + i], m.data[6 + i]);
}
inline VECTOR3 operator*(const MATRIX3 &m, const VECTOR3 &v)
{
    return vec(m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
               m.m31 * v.x + m.m32 * v.y + m.m33 * v.z);
}
inline MATRIX3 transpose(const MATRIX3 &m)
{
    MATRIX3 t = {{m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33}};
    return t;
}
inline MATRIX3 operator*(const MATRIX3 &a, const MATRIX3 &b)
{
    // Written out: the compiler leaves the loop form rolled, and this is on every step's path.
    // Each element sums in the same order as a row times a column.
    const auto row = [&b](double x, double y, double z, double *out) {
        out[0] = x * b.m11 + y * b.m21 + z * b.m31;
        out[1] = x * b.m12 + y * b.m22 + z * b.m32;
        out[2] = x * b.m13 + y * b.m23 + z * b.m33;
    };
    MATRIX3 r;
    row(a.m11, a.m12, a.m13, &r.data[0]);
    row(a.m21, a.m22, a.m23, &r.data[3]);
    row(a.m31, a.m32, a.m33, &r.data[6]);
    return r;
}

// Rotations of coordinates by a positive angle: about +x takes +y toward +z, about +y
// takes +z toward +x, about +z takes +x toward +y.
inline MATRIX3 rotX(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    MATRIX3 m = {{1, 0, 0, 0, c, -s, 0, s, c}};
    return m;
}
inline MATRIX3 rotY(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    MATRIX3 m = {{c, 0, s, 0, 1, 0, -s, 0, c}};
    return m;
}
inline MATRIX3 rotZ(double a)
{
    const double c = std::cos(a), s = std::sin(a);
    MATRIX3 m = {{c, -s, 0, s, c, 0, 0, 0, 1}};
    return m;
}
// Rotation by angle about a unit axis, same sense as the three above.
inline MATRIX3 rotAxis(const VECTOR3 &u, double a)
{
    const double c = std::cos(a), s = std::sin(a), k = 1 - c;
    MATRIX3 m = {{c + u.x * u.x * k, u.x * u.y * k - u.z * s, u.x * u.z * k + u.y * s,
                  u.y * u.x * k + u.z * s, c + u.y * u.y * k, u.y * u.z * k - u.x * s,
                  u.z * u.x * k - u.y * s, u.z * u.y * k + u.x * s, c + u.z * u.z * k}};
    return m;
}

// Orientation from the angles of a scenario's AROT (radians), as the simulator builds it:
// the vessel frame in the reference axes is Rx(-a) Ry(-b) Rz(-c).
inline MATRIX3 fromEuler(const VECTOR3 &e)
{
    const double sx = std::sin(e.x), cx = std::cos(e.x), sy = std::sin(e.y), cy = std::cos(e.y);
    const double sz = std::sin(e.z), cz = std::cos(e.z);
    MATRIX3 m = {{cy * cz, cy * sz, -sy, sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy,
                  cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy}};
    return m;
}
inline VECTOR3 toEuler(const MATRIX3 &m)
{
    const double sb = m.m13 > 1 ? 1 : (m.m13 < -1 ? -1 : m.m13);
    // With y at +-90 deg only x - z or x + z is fixed, and rounding noise would split it
    // anew on every save; x is then taken as 0.
    constexpr double kGimbalLock = 1e-9;
    if (std::hypot(m.m11, m.m12) < kGimbalLock) {
        const double z = std::atan2(-m.m21, m.m22);
        return vec(0, -std::asin(sb), z < -3.14159 ? -z : z); // half a turn: one sign
    }
    return vec(std::atan2(m.m23, m.m33), -std::asin(sb), std::atan2(m.m12, m.m11));
}

// Re-orthonormalises a rotation that has drifted after many small turns.
inline MATRIX3 orthonormal(const MATRIX3 &m)
{
    const VECTOR3 z = unitOrZero(column(m, 2));
    const VECTOR3 x = unitOrZero(cross(column(m, 1), z));
    return fromColumns(x, cross(z, x), z);
}

} // namespace standin

#endif

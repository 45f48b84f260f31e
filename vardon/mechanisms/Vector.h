// The little vector arithmetic the mechanisms' solves need beyond the SDK's (+, -, ...).
#ifndef VARDON_MECHANISMS_VECTOR_H
#define VARDON_MECHANISMS_VECTOR_H

#include "module/platform/Sdk.h"

#include <cmath>

inline double Dot(const VECTOR3 &a, const VECTOR3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double Length(const VECTOR3 &v)
{
    return std::sqrt(Dot(v, v));
}

// Row-major matrix times column vector.
inline VECTOR3 operator*(const MATRIX3 &m, const VECTOR3 &v)
{
    return _V(m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
              m.m31 * v.x + m.m32 * v.y + m.m33 * v.z);
}

#endif

/*
 * Builds the rotation as (1 - cos) times the axis's outer product, plus cos on the diagonal and
 * signed sin terms off it; angle 0 gives the identity.
 */
#include "mechanisms/AxisAngleMatrix.h"

#include <cmath>

MATRIX3 AxisAngleMatrix(const VECTOR3 &axis, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    MATRIX3 m;
    m.m11 = t * x * x + c;
    m.m12 = t * x * y - z * s;
    m.m13 = t * x * z + y * s;
    m.m21 = t * x * y + z * s;
    m.m22 = t * y * y + c;
    m.m23 = t * y * z - x * s;
    m.m31 = t * x * z - y * s;
    m.m32 = t * y * z + x * s;
    m.m33 = t * z * z + c;
    return m;
}

/*
 * Builds and applies affine maps of the form v -> m v + t, which can move mesh vertices and
 * normals. Rotation and scaling both go through aboutPoint to keep their reference point fixed,
 * and compose chains maps into one. Points use the whole map, while normals need a matrix of their
 * own and ignore t.
 */
#include "animation/Affine.h"

#include "math/Vec.h"

#include <cmath>

namespace standin
{
namespace affine
{
namespace
{

double &at(MATRIX3 &m, int r, int c)
{
    return m.data[3 * r + c];
}
double at(const MATRIX3 &m, int r, int c)
{
    return m.data[3 * r + c];
}

// The map v -> m (v - ref) + ref.
Affine aboutPoint(const MATRIX3 &m, const VECTOR3 &ref)
{
    Affine a;
    a.m = m;
    // Expanding m (v - ref) + ref leaves this constant part. Scaling by 2 about x = 3 gives t = 3
    // - 6 = -3, so 3 maps to 6 - 3 = 3.
    a.t = ref - m * ref;
    return a;
}

} // namespace

Affine identity()
{
    return Affine();
}

Affine rotation(const VECTOR3 &ref, const VECTOR3 &axis, double angle)
{
    const double len = length(axis);
    // A zero axis has no direction, and dividing by its length would fill the matrix with NaN.
    if (len == 0.0)
        return identity();
    const double k[3] = {axis.x / len, axis.y / len, axis.z / len};
    const double c = std::cos(angle), s = std::sin(angle), C = 1.0 - c;
    // Rodrigues: c I + s [k]x + (1 - c) k k^T
    MATRIX3 m;
    at(m, 0, 0) = c + C * k[0] * k[0];
    at(m, 0, 1) = C * k[0] * k[1] - s * k[2];
    at(m, 0, 2) = C * k[0] * k[2] + s * k[1];
    at(m, 1, 0) = C * k[1] * k[0] + s * k[2];
    at(m, 1, 1) = c + C * k[1] * k[1];
    at(m, 1, 2) = C * k[1] * k[2] - s * k[0];
    at(m, 2, 0) = C * k[2] * k[0] - s * k[1];
    at(m, 2, 1) = C * k[2] * k[1] + s * k[0];
    at(m, 2, 2) = c + C * k[2] * k[2];
    return aboutPoint(m, ref);
}

Affine translation(const VECTOR3 &shift)
{
    Affine a;
    a.t = shift;
    return a;
}

Affine scaling(const VECTOR3 &ref, const VECTOR3 &factors)
{
    MATRIX3 m = {{factors.x, 0, 0, 0, factors.y, 0, 0, 0, factors.z}};
    return aboutPoint(m, ref);
}

Affine compose(const Affine &outer, const Affine &inner)
{
    Affine a;
    a.m = outer.m * inner.m;
    // The inner shift passes through the outer matrix because inner acts first; swapping the
    // arguments generally gives another map.
    a.t = outer.m * inner.t + outer.t;
    return a;
}

VECTOR3 apply(const Affine &a, const VECTOR3 &v)
{
    return a.m * v + a.t;
}

VECTOR3 applyToNormal(const Affine &a, const VECTOR3 &n)
{
    // The cofactor matrix is the inverse transpose times the determinant; the scale
    // drops out in the renormalisation.
    MATRIX3 cof;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cyclic indices already carry the cofactor's sign, so no alternating factor is
            // needed.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            at(cof, r, c) = at(a.m, r1, c1) * at(a.m, r2, c2) - at(a.m, r1, c2) * at(a.m, r2, c1);
        }
    const double det = at(a.m, 0, 0) * at(cof, 0, 0) + at(a.m, 0, 1) * at(cof, 0, 1) +
                       at(a.m, 0, 2) * at(cof, 0, 2);
    const VECTOR3 out = cof * n;
    const double len = length(out);
    if (len == 0.0 || det == 0.0)
        return n;
    // A mirroring map has a negative determinant, which would flip the normal; the sign undoes
    // that.
    const double f = (det > 0 ? 1.0 : -1.0) / len;
    return out * f;
}

} // namespace affine
} // namespace standin

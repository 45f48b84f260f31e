#include "animation/Affine.h"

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

VECTOR3 mul(const MATRIX3 &m, const VECTOR3 &v)
{
    VECTOR3 out;
    for (int r = 0; r < 3; ++r)
        out.data[r] = at(m, r, 0) * v.x + at(m, r, 1) * v.y + at(m, r, 2) * v.z;
    return out;
}

// The map v -> m (v - ref) + ref.
Affine aboutPoint(const MATRIX3 &m, const VECTOR3 &ref)
{
    Affine a;
    a.m = m;
    const VECTOR3 mr = mul(m, ref);
    a.t = _V(ref.x - mr.x, ref.y - mr.y, ref.z - mr.z);
    return a;
}

} // namespace

Affine identity()
{
    return Affine();
}

Affine rotation(const VECTOR3 &ref, const VECTOR3 &axis, double angle)
{
    const double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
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
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            at(a.m, r, c) = at(outer.m, r, 0) * at(inner.m, 0, c) +
                            at(outer.m, r, 1) * at(inner.m, 1, c) +
                            at(outer.m, r, 2) * at(inner.m, 2, c);
    const VECTOR3 t = mul(outer.m, inner.t);
    a.t = _V(t.x + outer.t.x, t.y + outer.t.y, t.z + outer.t.z);
    return a;
}

VECTOR3 apply(const Affine &a, const VECTOR3 &v)
{
    const VECTOR3 r = mul(a.m, v);
    return _V(r.x + a.t.x, r.y + a.t.y, r.z + a.t.z);
}

VECTOR3 applyToNormal(const Affine &a, const VECTOR3 &n)
{
    // The cofactor matrix is the inverse transpose times the determinant; the scale
    // drops out in the renormalisation.
    MATRIX3 cof;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            at(cof, r, c) = at(a.m, r1, c1) * at(a.m, r2, c2) - at(a.m, r1, c2) * at(a.m, r2, c1);
        }
    const double det = at(a.m, 0, 0) * at(cof, 0, 0) + at(a.m, 0, 1) * at(cof, 0, 1) +
                       at(a.m, 0, 2) * at(cof, 0, 2);
    VECTOR3 out = mul(cof, n);
    const double len = std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z);
    if (len == 0.0 || det == 0.0)
        return n;
    const double f = (det > 0 ? 1.0 : -1.0) / len;
    return _V(out.x * f, out.y * f, out.z * f);
}

} // namespace affine
} // namespace standin

// Affine maps of mesh coordinates (now = m * v + t) for animated groups.
#ifndef STANDIN_ANIMATION_AFFINE_H
#define STANDIN_ANIMATION_AFFINE_H

#include "standin/Visuals.h"

namespace standin
{

using Affine = GroupTransform;

namespace affine
{

Affine identity();
// Turns by angle (radians) about the axis through ref; a positive angle about +y takes
// +z toward +x. A zero axis turns nothing.
Affine rotation(const VECTOR3 &ref, const VECTOR3 &axis, double angle);
Affine translation(const VECTOR3 &shift);
// Scales each axis about ref by its factor.
Affine scaling(const VECTOR3 &ref, const VECTOR3 &factors);
// outer after inner.
Affine compose(const Affine &outer, const Affine &inner);
VECTOR3 apply(const Affine &a, const VECTOR3 &v);
// A surface normal carried by the map (inverse transpose, renormalised); unchanged when
// the map flattens it to nothing.
VECTOR3 applyToNormal(const Affine &a, const VECTOR3 &n);

} // namespace affine

} // namespace standin

#endif

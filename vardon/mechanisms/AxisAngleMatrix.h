#ifndef VARDON_MECHANISMS_AXISANGLEMATRIX_H
#define VARDON_MECHANISMS_AXISANGLEMATRIX_H

#include "module/platform/Sdk.h"

// Rotation by angle (rad) about a unit axis, for column vectors (Rodrigues). About +y a
// positive angle takes +z toward +x, as the host turns mesh groups.
MATRIX3 AxisAngleMatrix(const VECTOR3 &axis, double angle);

#endif

// Whether a vector the host reports holds only finite numbers: what a tower that met bad
// input or lost a vessel must still leave behind.
#ifndef VARDON_TESTS_HARDENING_FINITE_H
#define VARDON_TESTS_HARDENING_FINITE_H

#include "OrbiterAPI.h"

#include <cmath>

namespace vardon_test
{

inline bool isFinite(const VECTOR3 &v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace vardon_test

#endif

// Vector checks shared by the host's core tests.
#ifndef TESTS_HOST_CORE_TESTMATH_H
#define TESTS_HOST_CORE_TESTMATH_H

#include "OrbiterAPI.h"

#include <cmath>
#include <gtest/gtest.h>

constexpr double kPi = 3.14159265358979323846;

inline VECTOR3 sub(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline double len(const VECTOR3 &a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// Each vector argument is evaluated once, but tol is expanded three times. The tolerance holds per
// axis, so with 0.02 two points may lie up to about 0.035 apart. The do-while makes the macro a
// single statement, usable under an if without braces.
#define EXPECT_VEC_NEAR(a, b, tol)                                                                 \
    do {                                                                                           \
        const VECTOR3 a_ = (a), b_ = (b);                                                          \
        EXPECT_NEAR(a_.x, b_.x, tol);                                                              \
        EXPECT_NEAR(a_.y, b_.y, tol);                                                              \
        EXPECT_NEAR(a_.z, b_.z, tol);                                                              \
    } while (0)

#endif

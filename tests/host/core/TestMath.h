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

// The height of a vessel's frame standing on the simulator's default feet, three points 2 m
// below it on springs of 1e6 N/m, each pressed in by a third of the vessel's weight.
inline double onDefaultFeet(double mass_kg)
{
    const double g = 6.67259e-11 * 5.973698968e24 / (6.37101e6 * 6.37101e6); // m/s^2
    return 2 - mass_kg * g / 3e6;
}

#define EXPECT_VEC_NEAR(a, b, tol)                                                                 \
    do {                                                                                           \
        const VECTOR3 a_ = (a), b_ = (b);                                                          \
        EXPECT_NEAR(a_.x, b_.x, tol);                                                              \
        EXPECT_NEAR(a_.y, b_.y, tol);                                                              \
        EXPECT_NEAR(a_.z, b_.z, tol);                                                              \
    } while (0)

#endif

// Angles of a triangle from its sides, safe against sides that cannot close.
#ifndef VARDON_MECHANISMS_TRIANGLE_H
#define VARDON_MECHANISMS_TRIANGLE_H

#include <cmath>

// x limited to [-1, 1], the domain of acos and asin.
inline double ClampUnit(double x)
{
    return x > 1 ? 1 : (x < -1 ? -1 : x);
}

// The angle between the sides a and b, opposite the side c (law of cosines). Sides too long
// to close give a straight angle, too short a zero one.
inline double AngleBetween(double a, double b, double c)
{
    return std::acos(ClampUnit((a * a + b * b - c * c) / (2 * a * b)));
}

#endif

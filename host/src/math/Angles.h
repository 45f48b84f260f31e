// Angle units: the host keeps radians, files and the driver speak degrees.
#ifndef STANDIN_MATH_ANGLES_H
#define STANDIN_MATH_ANGLES_H

namespace standin
{

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadPerDeg = kPi / 180.0;
constexpr double kDegPerRad = 180.0 / kPi;

} // namespace standin

#endif

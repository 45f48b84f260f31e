// Where the catch point stands for a given slew, reach and carriage state.
#ifndef VARDON_OPERATIONS_CATCHGEOMETRY_H
#define VARDON_OPERATIONS_CATCHGEOMETRY_H

#include "mechanisms/FixedPoints.h"
#include "mechanisms/Rig.h"
#include "module/platform/Sdk.h"

#include <cmath>

// The catch assembly in tower coordinates. The arms slew about fixed_points::arm_pivot.
namespace catch_geometry
{
// Catch point height with the carriage at the top.
constexpr double top_height_m = mesh_layout::travel::catch_height_top_m;
// The slew state spans the rig's arc, centred on +z.
constexpr double slew_span_rad = rig::slew_range_deg * rig::rad_per_deg;
// The arms' reach from the pivot between its stops, m.
constexpr double min_reach_m = 8.0;
constexpr double max_reach_m = 28.0;
} // namespace catch_geometry

inline double CatchPointHeight(double carriage_proc)
{
    return catch_geometry::top_height_m - rig::carriage_travel_m * carriage_proc;
}

// Slew angle from +z toward +x, radians.
inline double SlewAngle(double slew_proc)
{
    return catch_geometry::slew_span_rad * (slew_proc - 0.5);
}

// The horizontal unit vector from the arm pivot along the arms.
inline VECTOR3 ArmDirection(double slew_proc)
{
    const double b = SlewAngle(slew_proc);
    return _V(std::sin(b), 0, std::cos(b));
}

inline VECTOR3 CatchPointAlong(const VECTOR3 &arm_direction, double arm_reach, double carriage_proc)
{
    const VECTOR3 &pivot = fixed_points::arm_pivot;
    return _V(arm_direction.x * arm_reach + pivot.x, CatchPointHeight(carriage_proc),
              arm_direction.z * arm_reach + pivot.z);
}

inline VECTOR3 CatchPoint(double slew_proc, double arm_reach, double carriage_proc)
{
    return CatchPointAlong(ArmDirection(slew_proc), arm_reach, carriage_proc);
}

#endif

// Vessel classes defined by their cfg alone, for the vessels a tower works with.
#ifndef VARDON_TESTS_SUPPORT_CLASSFILES_H
#define VARDON_TESTS_SUPPORT_CLASSFILES_H

#include "OrbiterAPI.h"

#include <string>
#include <vector>

namespace vardon_test
{

struct AttachmentPoint {
    bool toparent; // P: a point by which the vessel hangs on a parent
    VECTOR3 pos, dir, rot;
    std::string id;
};

struct ClassSpec {
    double mass_kg = 1000;
    double size_m = 5;
    double max_main_thrust_n = 0;
    // The main engine's tank, part of mass_kg; none when 0 (then the engine gives no thrust).
    double propellant_kg = 0;
    // Exhaust speed, m/s; 0 leaves the simulator's default.
    double isp_ms = 0;
    std::vector<AttachmentPoint> points;
    // Further cfg lines, written as they stand.
    std::vector<std::string> extra_lines;
};

// A rocket: mass, main engine and its "LP" point at its base.
ClassSpec launcherClass(double mass_kg, double max_main_thrust_n);
// A returning vessel with its grapple point "ARM".
ClassSpec returnerClass(double mass_kg);

std::string classText(const ClassSpec &spec);

} // namespace vardon_test

#endif

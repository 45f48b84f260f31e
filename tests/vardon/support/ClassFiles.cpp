#include "ClassFiles.h"

#include <cstdio>

namespace vardon_test
{
namespace
{
// The launcher stands on its base; its engine pushes along +z, its nose is up the tower.
const AttachmentPoint launcher_point = {true, {{0, 0, -20}}, {{0, 0, -1}}, {{0, 1, 0}}, "LP"};
const AttachmentPoint returner_point = {true, {{0, 2, 0}}, {{0, -1, 0}}, {{0, 0, 1}}, "ARM"};

// A launcher's tank: a share of its mass, burnt so slowly (an exhaust speed far beyond any
// engine's) that its weight stays what the test set.
constexpr double tank_share = 0.01;
constexpr double lasting_isp_ms = 1e30;

std::string triple(const VECTOR3 &v)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.6g %.6g %.6g", v.x, v.y, v.z);
    return text;
}
} // namespace

ClassSpec launcherClass(double mass_kg, double max_main_thrust_n)
{
    ClassSpec spec;
    spec.mass_kg = mass_kg;
    spec.size_m = 20;
    spec.max_main_thrust_n = max_main_thrust_n;
    spec.propellant_kg = tank_share * mass_kg;
    spec.isp_ms = lasting_isp_ms;
    spec.points.push_back(launcher_point);
    return spec;
}

ClassSpec returnerClass(double mass_kg)
{
    ClassSpec spec;
    spec.mass_kg = mass_kg;
    spec.size_m = 10;
    spec.points.push_back(returner_point);
    return spec;
}

std::string classText(const ClassSpec &spec)
{
    std::string text;
    char number[64];
    std::snprintf(number, sizeof number, "%.17g", spec.mass_kg - spec.propellant_kg);
    text += std::string("Mass = ") + number + "\n";
    if (spec.propellant_kg > 0) {
        std::snprintf(number, sizeof number, "%.17g", spec.propellant_kg);
        text += std::string("PropellantResource1 = ") + number + "\n";
    }
    if (spec.isp_ms > 0) {
        std::snprintf(number, sizeof number, "%.17g", spec.isp_ms);
        text += std::string("Isp = ") + number + "\n";
    }
    text += "Size = " + std::to_string(spec.size_m) + "\n";
    if (spec.max_main_thrust_n > 0)
        text += "MaxMainThrust = " + std::to_string(spec.max_main_thrust_n) + "\n";
    for (const std::string &line : spec.extra_lines)
        text += line + "\n";
    if (!spec.points.empty()) {
        text += "BEGIN_ATTACHMENT\n";
        for (const AttachmentPoint &p : spec.points)
            text += std::string(p.toparent ? "P" : "C") + "  " + triple(p.pos) + "  " +
                    triple(p.dir) + "  " + triple(p.rot) + "  " + p.id + "\n";
        text += "END_ATTACHMENT\n";
    }
    return text;
}

} // namespace vardon_test

#include "Vessels.h"

#include "../mesh/Shapes.h"

#include <cmath>

namespace towermesh
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

// A round stack on the z axis: a body, a nose cone, a dark band, engine bells at the tail.
struct StackSize {
    double tail_z, band_z0, band_z1, nose_z0, nose_z;
    double radius, nose_tip_radius;
    int bells;
    double bell_circle, bell_radius, bell_length;
};

// The launcher's point "LP" is at its tail, 50 m behind its centre; it is 100 m long and
// slim enough for the QDA's umbilical plate to meet it 2.6 m from its axis.
constexpr StackSize kLauncher = {-50, 10, 12, 42, 50, 2.5, 0.3, 6, 1.3, 0.55, 1.6};
// The returner's point "ARM" is 25 m ahead of its centre; it is 70 m long and slimmer than
// the 5.2 m gap between the closed arms.
constexpr StackSize kReturner = {-35, 22, 23, 30, 35, 2.3, 0.4, 4, 1.1, 0.55, 1.4};

// Grapple pins of the returner: they stick out across the arms at the point "ARM".
struct PinSize {
    double z, height, inner, outer, half_width;
};
constexpr PinSize kPins = {25, 0.6, 2.1, 3.8, 0.3};
// Landing legs of the returner at its tail.
struct LegSize {
    double top_z, foot_z, foot_radius, half;
};
constexpr LegSize kLegs = {-28, -35, 4.0, 0.25};

enum VesselFinish : int { kWhite = 1, kDark, kEngine };

Mesh newVesselMesh(int groups)
{
    Mesh m;
    m.groups.resize(static_cast<std::size_t>(groups));
    struct Row {
        const char *name;
        float r, g, b;
    };
    const Row rows[] = {{"hull_white", 0.92f, 0.92f, 0.94f},
                        {"hull_dark", 0.18f, 0.18f, 0.2f},
                        {"engine", 0.45f, 0.42f, 0.4f}};
    for (const Row &row : rows) {
        Material mat;
        mat.name = row.name;
        mat.diffuse = mat.ambient = {row.r, row.g, row.b, 1};
        mat.specular = {0.3f, 0.3f, 0.3f, 1};
        mat.power = 10;
        mat.emissive = {0, 0, 0, 1};
        m.materials.push_back(mat);
    }
    return m;
}

void buildStack(Mesh &m, const StackSize &s)
{
    const char *labels[] = {"hull", "band", "nose", "engines"};
    const int finishes[] = {kWhite, kDark, kWhite, kEngine};
    for (int i = 0; i < 4; ++i) {
        m.groups[static_cast<std::size_t>(i)].label = labels[i];
        m.groups[static_cast<std::size_t>(i)].material = finishes[i];
    }
    addCylinder(m.groups[0], {0, 0, s.tail_z}, {0, 0, s.band_z0}, s.radius, 32);
    addCylinder(m.groups[0], {0, 0, s.band_z1}, {0, 0, s.nose_z0}, s.radius, 32);
    addCylinder(m.groups[1], {0, 0, s.band_z0}, {0, 0, s.band_z1}, s.radius, 32);
    addFrustum(m.groups[2], {0, 0, s.nose_z0}, {0, 0, s.nose_z}, s.radius, s.nose_tip_radius, 32);
    for (int k = 0; k < s.bells; ++k) {
        double a = 2 * kPi * k / s.bells;
        Vec3 top = {s.bell_circle * std::cos(a), s.bell_circle * std::sin(a), s.tail_z};
        addFrustum(m.groups[3], top, top + Vec3{0, 0, -s.bell_length}, s.bell_radius * 0.4,
                   s.bell_radius, 12);
    }
}

} // namespace

Mesh buildLauncherMesh()
{
    Mesh m = newVesselMesh(4);
    buildStack(m, kLauncher);
    return m;
}

Mesh buildReturnerMesh()
{
    Mesh m = newVesselMesh(6);
    buildStack(m, kReturner);
    Group &pins = m.groups[4];
    pins.label = "grapple_pins";
    pins.material = kDark;
    for (double side : {-1.0, 1.0})
        addAxisBox(
            pins, {side > 0 ? kPins.inner : -kPins.outer, -kPins.half_width, kPins.z},
            {side > 0 ? kPins.outer : -kPins.inner, kPins.half_width, kPins.z + kPins.height});
    Group &legs = m.groups[5];
    legs.label = "legs";
    legs.material = kDark;
    for (int k = 0; k < 4; ++k) {
        double a = kPi / 4 + kPi / 2 * k;
        Vec3 dir = {std::cos(a), std::sin(a), 0};
        addMember(legs, dir * (kReturner.radius * 0.9) + Vec3{0, 0, kLegs.top_z},
                  dir * kLegs.foot_radius + Vec3{0, 0, kLegs.foot_z}, kLegs.half, kLegs.half,
                  {0, 0, 1});
    }
    return m;
}

} // namespace towermesh

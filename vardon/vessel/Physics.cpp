// The tower as a physical body: a heavy, stiff structure standing on three feet.
#include "module/vardon.h"

namespace
{
constexpr double empty_mass_kg = 1e6;
// Drag coefficients: +z, -z, x, y.
constexpr double cw[4] = {1, 1, 1, 1};
constexpr double size_m = 70;
const VECTOR3 cross_sections_m2 = {{100, 100, 100}};
// Principal moments of inertia per unit mass, m^2.
const VECTOR3 pmi_m2 = {{100, 100, 100}};
const VECTOR3 rot_drag = {{1, 1, 1}};
const VECTOR3 camera_offset_m = {{-5, 120, -20}};
const char mesh_name[] = "quellin/vardon";

// Feet on a circle of 50 m under the tower origin, 0.5 m below it: stiff (N/m) and strongly
// damped (N s/m), so the tower stays where the scenario puts it. The simulator presses each
// foot in by its share of the weight over its stiffness: 3.3 mm here (softer feet of 1e6 N/m
// would sink the tower's base 3.27 m into the ground).
constexpr double foot_stiffness = 1e9;
constexpr double foot_damping = 3e7;
constexpr double foot_friction = 0.7;
const TOUCHDOWNVTX touchdown[] = {
    {{{0, -0.5, 50}}, foot_stiffness, foot_damping, foot_friction, foot_friction},
    {{{-43.3, -0.5, -25}}, foot_stiffness, foot_damping, foot_friction, foot_friction},
    {{{43.3, -0.5, -25}}, foot_stiffness, foot_damping, foot_friction, foot_friction},
};
} // namespace

void vardon::DefinePhysics()
{
    SetEmptyMass(empty_mass_kg);
    SetCW(cw[0], cw[1], cw[2], cw[3]);
    SetSize(size_m);
    SetCrossSections(cross_sections_m2);
    SetPMI(pmi_m2);
    SetTouchdownPoints(touchdown, sizeof touchdown / sizeof touchdown[0]);
    SetRotDrag(rot_drag);
    // The rig refers to this mesh as index 0: it is the tower's only mesh.
    const UINT mesh = AddMesh(mesh_name);
    SetMeshVisibilityMode(mesh, MESHVIS_ALWAYS);
    SetCameraOffset(camera_offset_m);
}

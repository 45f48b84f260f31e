// Two floodlights on opposite sides of the tower, aimed back at it and 30 degrees up.
#include "mechanisms/FixedPoints.h"
#include "mechanisms/Rig.h"
#include "module/vardon.h"

namespace
{
struct Floodlight {
    VECTOR3 pos; // m
    VECTOR3 dir;
};
const Floodlight floodlights[VARDON_FLOODLIGHT_COUNT] = {
    {fixed_points::At(mesh_layout::point::floodlight[0]), {{-0.612, 0.5, -0.612}}},
    {fixed_points::At(mesh_layout::point::floodlight[1]), {{0.612, 0.5, 0.612}}},
};

constexpr double range_m = 5000;
// Attenuation: constant, linear, quadratic.
constexpr double att0 = 1e-4, att1 = 0, att2 = 1e-4;
constexpr double umbra_rad = 90 * rig::rad_per_deg;
constexpr double penumbra_rad = 150 * rig::rad_per_deg;
const COLOUR4 diffuse = {1, 1, 0.9f, 0};
const COLOUR4 specular = {1, 1, 0.9f, 0};
const COLOUR4 ambient = {0, 0, 0, 0};
} // namespace

void vardon::DefineFloodlights()
{
    for (int i = 0; i < VARDON_FLOODLIGHT_COUNT; ++i) {
        const Floodlight &f = floodlights[i];
        floodlight[i] = AddSpotLight(f.pos, f.dir, range_m, att0, att1, att2, umbra_rad,
                                     penumbra_rad, diffuse, specular, ambient);
        // The night-lights stage decides; until then the tower is dark.
        floodlight[i]->Activate(false);
    }
}

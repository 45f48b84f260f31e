// Floodlights and beacons follow the sun unless the pilot has forced them off.
#include "module/StatusCodes.h"
#include "module/vardon.h"

namespace
{
// Values of lights_off; any other value (only a scenario brings one) freezes the lights.
constexpr int lights_follow_sun = switch_on;
constexpr int lights_forced_off = switch_off;
} // namespace

void vardon::NightLightsStage()
{
    bool on;
    if (lights_off == lights_follow_sun) {
        // The sun sits at the origin of the global frame: its height in the tower's frame
        // tells day from night.
        VECTOR3 pos;
        GetGlobalPos(pos);
        VECTOR3 sun;
        Global2Local(_V(-pos.x, -pos.y, -pos.z), sun);
        if (sun.y == 0)
            return;
        on = sun.y < 0;
    } else if (lights_off == lights_forced_off) {
        on = false;
    } else {
        return;
    }
    for (LightEmitter *light : floodlight)
        light->Activate(on);
    for (BEACONLIGHTSPEC &b : beacon)
        b.active = on;
}

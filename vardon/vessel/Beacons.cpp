// The red warning beacons on the tower top; they flash together once switched on.
#include "module/vardon.h"

namespace
{
// Shared by all beacons of all towers. The host only reads it, through a plain pointer.
VECTOR3 beacon_colour = {{1, 0.1, 0.1}};

constexpr double beacon_size_m = 0.5;
constexpr double beacon_falloff = 0.5;
constexpr double beacon_period_s = 4;
constexpr double beacon_duration_s = 0.2;
constexpr double beacon_offset_s = 0;
} // namespace

void vardon::DefineBeacons()
{
    for (int i = 0; i < VARDON_BEACON_COUNT; ++i) {
        BEACONLIGHTSPEC &b = beacon[i];
        b.shape = BEACONSHAPE_STAR;
        b.pos = &beacon_pos[i];
        b.col = &beacon_colour;
        b.size = beacon_size_m;
        b.falloff = beacon_falloff;
        b.period = beacon_period_s;
        b.duration = beacon_duration_s;
        b.tofs = beacon_offset_s;
        b.active = false;
        AddBeacon(&b);
    }
}

// Travel of the rig's moving parts that the mechanisms' solves rely on too.
#ifndef VARDON_MECHANISMS_RIG_H
#define VARDON_MECHANISMS_RIG_H

#include "mechanisms/MeshLayout.h"

namespace rig
{
constexpr double pi = 3.14159265358979323846;
constexpr double rad_per_deg = pi / 180;
// The QDA swings this far about its pivot at state 1.
constexpr double qda_swing_deg = mesh_layout::travel::qda_swing_deg;
// The slew turns the arms over this arc between its stops, centred as modelled.
constexpr double slew_range_deg = mesh_layout::travel::slew_range_deg;
// The carriage is this far down at state 1, m.
constexpr double carriage_travel_m = mesh_layout::travel::carriage_m;
// The claw slides this far toward -z at state 1, m.
constexpr double claw_stroke_m = mesh_layout::travel::claw_stroke_m;
// The drive cylinder's rod retracts this far along -x at state 1, m.
constexpr double qda_ram_travel_m = mesh_layout::travel::qda_ram_stroke_m;
// Parts that turn a full circle over their state range: the state is the angle over this.
constexpr double full_turn_rad = 2 * pi;
} // namespace rig

#endif

// Codes of the tower's switches and actuator statuses, as stored in the state record and
// in scenario files.
#ifndef VARDON_MODULE_STATUSCODES_H
#define VARDON_MODULE_STATUSCODES_H

// catch_enabled
constexpr int catch_off = 0;
constexpr int catch_on = 1;

// The pilot's switches lights_off and venting_off: 0 is the normal state, 1 is off.
constexpr int switch_on = 0;
constexpr int switch_off = 1;

// Shared by the five actuators (qda_status, claw_status, slew_status, carriage_status,
// arms_status): at rest, moving to the far end (position 1), there, moving back.
constexpr int actuator_at_rest = 0;
constexpr int actuator_moving_out = 1;
constexpr int actuator_at_far_end = 2;
constexpr int actuator_moving_back = 3;

// slew_status: rest is centred, out is right, back is left; and three more.
constexpr int slew_left_stop = 4;
constexpr int slew_centring = 5;
constexpr int slew_paused = 6;

// carriage_status and arms_status: out is lowering / opening.
constexpr int carriage_paused = 4;
constexpr int arms_paused = 4;

#endif

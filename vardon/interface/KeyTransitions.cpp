#include "interface/KeyTransitions.h"

#include "module/StatusCodes.h"

namespace
{
// The far end is bottom for the carriage and open for the arms; rest is top and closed.
constexpr int moving_out = actuator_moving_out;
constexpr int moving_back = actuator_moving_back;
constexpr int travel_paused = carriage_paused;
static_assert(carriage_paused == arms_paused, "the carriage and the arms share their keys' table");

// Slew: out is right, back is left.
constexpr int slewing_right = actuator_moving_out;
constexpr int slewing_left = actuator_moving_back;

// QDA and claw: out is disengaging, back is engaging.
constexpr int disengaging = actuator_moving_out;
constexpr int engaging = actuator_moving_back;
} // namespace

const TransitionTable travel_transitions = {
    5,
    keep_code,
    {
        // out key, back key
        {moving_out, keep_code},      // at rest
        {travel_paused, moving_back}, // moving out
        {keep_code, moving_back},     // at the far end
        {moving_out, travel_paused},  // moving back
        {moving_out, moving_back},    // paused
    },
};

const TransitionTable slew_transitions = {
    7,
    keep_code,
    {
        // right key, left key, centre key
        {slewing_right, slewing_left, slew_centring}, // centred
        {slew_paused, slewing_left, slew_centring},   // slewing right
        {slewing_right, slewing_left, slew_centring}, // right stop
        {slewing_right, slew_paused, slew_centring},  // slewing left
        {slewing_right, slewing_left, slew_centring}, // left stop
        {slewing_right, slewing_left, keep_code},     // centring
        {slewing_right, slewing_left, slew_centring}, // paused
    },
};

const TransitionTable engage_transitions = {
    4,
    keep_code,
    {
        // reverse key, disengage-only key
        {disengaging, disengaging}, // engaged
        {engaging, keep_code},      // disengaging
        {engaging, keep_code},      // disengaged
        {disengaging, keep_code},   // engaging
    },
};

const TransitionTable lights_transitions = {2, keep_code, {{switch_off}, {switch_on}}};

const TransitionTable venting_transitions = {1, switch_on, {{switch_off}}};

int NextCode(const TransitionTable &table, int column, int code)
{
    const int next = (code >= 0 && code < table.listed) ? table.next[code][column] : table.unlisted;
    return next == keep_code ? code : next;
}

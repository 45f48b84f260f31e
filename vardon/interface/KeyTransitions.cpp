#include "interface/KeyTransitions.h"

namespace
{
// Codes shared by the carriage and the arms.
enum Travel { at_start, moving_out, at_end, moving_back, travel_paused };
// Codes of the slew.
enum Slew { centred, slewing_right, right_stop, slewing_left, left_stop, centring, slew_paused };
// Codes of the QDA and the claw.
enum Engage { engaged, disengaging, disengaged, engaging };
} // namespace

const TransitionTable travel_transitions = {
    5,
    keep_code,
    {
        // out key, back key
        {moving_out, keep_code},      // at start
        {travel_paused, moving_back}, // moving out
        {keep_code, moving_back},     // at end
        {moving_out, travel_paused},  // moving back
        {moving_out, moving_back},    // paused
    },
};

const TransitionTable slew_transitions = {
    7,
    keep_code,
    {
        // right key, left key, centre key
        {slewing_right, slewing_left, centring},  // centred
        {slew_paused, slewing_left, centring},    // slewing right
        {slewing_right, slewing_left, centring},  // right stop
        {slewing_right, slew_paused, centring},   // slewing left
        {slewing_right, slewing_left, centring},  // left stop
        {slewing_right, slewing_left, keep_code}, // centring
        {slewing_right, slewing_left, centring},  // paused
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

const TransitionTable lights_transitions = {2, keep_code, {{1}, {0}}};

const TransitionTable venting_transitions = {1, 0, {{1}}};

int NextCode(const TransitionTable &table, int column, int code)
{
    const int next = (code >= 0 && code < table.listed) ? table.next[code][column] : table.unlisted;
    return next == keep_code ? code : next;
}

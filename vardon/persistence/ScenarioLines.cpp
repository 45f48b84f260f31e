/*
 * Ties each numeric key to the tower members its values fill, through member pointers, so saving
 * and loading walk the same fields in the same order. Whole and Real build the entries and leave
 * the other pointer null, which is how both sides tell an integer from a real.
 */
#include "persistence/ScenarioLines.h"

namespace
{
// Positions, rates and lengths keep millimetre-sized steps; the launch timer tenths.
constexpr int state_decimals = 3;
constexpr int timer_decimals = 1;

constexpr ScenarioField Whole(int vardon::*member)
{
    return {member, nullptr, 0};
}
constexpr ScenarioField Real(double vardon::*member, int decimals = state_decimals)
{
    return {nullptr, member, decimals};
}
} // namespace

// Values stand unnamed in the file, so reordering fields makes saved scenarios load into the wrong
// members. A count above its initialisers would reach entries whose pointers are both null.
const ScenarioLine scenario_lines[6] = {
    {"ARMSTS",
     4,
     {Whole(&vardon::slew_status), Whole(&vardon::arms_status), Whole(&vardon::carriage_status),
      Whole(&vardon::qda_status)}},
    {"ARMPRC",
     6,
     {Real(&vardon::slew_proc), Real(&vardon::arms_proc), Real(&vardon::carriage_proc),
      Real(&vardon::cable_proc), Real(&vardon::qda_proc), Real(&vardon::qda_mate_proc)}},
    {"PRMS",
     3,
     {Real(&vardon::arm_reach), Real(&vardon::carriage_rate), Whole(&vardon::catch_held)}},
    {"CLAW",
     4,
     {Whole(&vardon::claw_status), Real(&vardon::claw_proc), Real(&vardon::claw_link_a_proc),
      Real(&vardon::claw_link_b_proc)}},
    {"PSTN", 2, {Real(&vardon::qda_ram_swing_proc), Real(&vardon::qda_ram_stroke_proc)}},
    {"STTS",
     5,
     {Whole(&vardon::catch_enabled), Whole(&vardon::launch_status), Whole(&vardon::lights_off),
      Whole(&vardon::venting_off), Real(&vardon::launch_timer, timer_decimals)}},
};

const char target_key[] = "TRGT";

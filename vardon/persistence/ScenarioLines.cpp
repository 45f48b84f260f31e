/*
 * Ties each saved number to a tower member, with its decimals, log name and allowed range. Saving
 * walks the table to write the lines; loading matches a line by key, fills its fields in order and
 * refuses values outside their domain. Values are matched by position alone, so reordering fields
 * changes what existing scenarios mean.
 */
#include "persistence/ScenarioLines.h"

#include "module/StatusCodes.h"
#include "operations/CatchGeometry.h"
#include "operations/LaunchStatus.h"

#include <cfloat>

namespace
{
// Positions, rates and lengths keep millimetre-sized steps; the launch timer tenths.
constexpr int state_decimals = 3;
constexpr int timer_decimals = 1;

// Every finite value: nan and both infinities lie outside it.
constexpr double largest = DBL_MAX;

// clang-format off
constexpr FieldDomain slew_codes     = {actuator_at_rest, slew_paused};
// Only the two ends are checked, so a code added beyond the upper one would be refused on loading.
constexpr FieldDomain travel_codes   = {actuator_at_rest, carriage_paused};
constexpr FieldDomain engage_codes   = {actuator_at_rest, actuator_moving_back};
constexpr FieldDomain launch_codes   = {launch_idle, launch_released};
constexpr FieldDomain flag           = {0, 1};
constexpr FieldDomain state          = {0, 1};
constexpr FieldDomain reach_m        = {catch_geometry::min_reach_m, catch_geometry::max_reach_m};
constexpr FieldDomain rate_per_s     = {-largest, largest};
constexpr FieldDomain timer_s        = {0, largest};
// clang-format on
static_assert(carriage_paused == arms_paused, "the carriage and the arms share their codes");
static_assert(catch_off == 0 && catch_on == 1 && switch_on == 0 && switch_off == 1,
              "the switches are flags");

constexpr ScenarioField Whole(int vardon::*member, const char *name, FieldDomain domain)
{
    // The null real pointer marks an integer: reading and writing both test whole first.
    return {member, nullptr, 0, name, domain};
}
constexpr ScenarioField Real(double vardon::*member, const char *name, FieldDomain domain,
                             int decimals = state_decimals)
{
    return {nullptr, member, decimals, name, domain};
}
} // namespace

#define WHOLE(member, domain) Whole(&vardon::member, #member, domain)
// The variable arguments let decimals be omitted: launch_timer passes 1, so 12.34 is saved as
// 12.3, while arm_reach gets 3.
#define REAL(member, ...) Real(&vardon::member, #member, __VA_ARGS__)

// Each count must equal the fields listed: a larger one reaches zeroed entries whose member
// pointers are both null.
const ScenarioLine scenario_lines[6] = {
    {"ARMSTS",
     4,
     {WHOLE(slew_status, slew_codes), WHOLE(arms_status, travel_codes),
      WHOLE(carriage_status, travel_codes), WHOLE(qda_status, engage_codes)}},
    {"ARMPRC",
     6,
     {REAL(slew_proc, state), REAL(arms_proc, state), REAL(carriage_proc, state),
      REAL(cable_proc, state), REAL(qda_proc, state), REAL(qda_mate_proc, state)}},
    {"PRMS",
     3,
     {REAL(arm_reach, reach_m), REAL(carriage_rate, rate_per_s), WHOLE(catch_held, flag)}},
    {"CLAW",
     4,
     {WHOLE(claw_status, engage_codes), REAL(claw_proc, state), REAL(claw_link_a_proc, state),
      REAL(claw_link_b_proc, state)}},
    {"PSTN", 2, {REAL(qda_ram_swing_proc, state), REAL(qda_ram_stroke_proc, state)}},
    {"STTS",
     5,
     {WHOLE(catch_enabled, flag), WHOLE(launch_status, launch_codes), WHOLE(lights_off, flag),
      WHOLE(venting_off, flag), REAL(launch_timer, timer_s, timer_decimals)}},
};

#undef WHOLE
#undef REAL

// Stands outside the table because its value is text, not numbers.
const char target_key[] = "TRGT";

// The quantities the runner samples after every step, in timeline order. Tower members
// keep their member names, so a CSV column reads like the code that moves it.
#ifndef SIM_OBSERVE_COLUMNS_H
#define SIM_OBSERVE_COLUMNS_H

#include <cstddef>

// Integer members of the tower record: statuses, switches and flags.
#define SIM_TOWER_INTS(X)                                                                          \
    X(slew_status)                                                                                 \
    X(arms_status)                                                                                 \
    X(carriage_status)                                                                             \
    X(qda_status)                                                                                  \
    X(claw_status)                                                                                 \
    X(launch_status)                                                                               \
    X(catch_enabled)                                                                               \
    X(catch_held)                                                                                  \
    X(lights_off)                                                                                  \
    X(venting_off)

// Real members of the tower record: positions, levels, rates and timers.
#define SIM_TOWER_REALS(X)                                                                         \
    X(slew_proc)                                                                                   \
    X(arms_proc)                                                                                   \
    X(carriage_proc)                                                                               \
    X(cable_proc)                                                                                  \
    X(qda_proc)                                                                                    \
    X(qda_mate_proc)                                                                               \
    X(claw_proc)                                                                                   \
    X(claw_link_a_proc)                                                                            \
    X(claw_link_b_proc)                                                                            \
    X(qda_ram_swing_proc)                                                                          \
    X(qda_ram_stroke_proc)                                                                         \
    X(arm_reach)                                                                                   \
    X(carriage_rate)                                                                               \
    X(capture_rate)                                                                                \
    X(vent_level)                                                                                  \
    X(puff_level)                                                                                  \
    X(plume_level)                                                                                 \
    X(launch_timer)                                                                                \
    X(puff_timer)

// What the runner reads from the host around the tower. The target and the launcher
// columns are empty (not a number) while there is no such vessel.
#define SIM_HOST_INTS(X)                                                                           \
    X(floodlight_active)                                                                           \
    X(beacon_active)                                                                               \
    X(target_tracked)

// Positions are in the tower's own frame, and launcher_height is the y of the launcher's origin
// there. target_descent is the vertical airspeed with its sign turned, so sinking at 3 m/s reads
// as +3. launcher_weight is the launcher's mass times the tower's local_gravity. A sample of less
// than full depth may leave some of these empty even while the vessel exists: the catch point and
// target are read only when catching is on now or was on in the sample before.
#define SIM_HOST_REALS(X)                                                                          \
    X(catch_x)                                                                                     \
    X(catch_y)                                                                                     \
    X(catch_z)                                                                                     \
    X(target_x)                                                                                    \
    X(target_y)                                                                                    \
    X(target_z)                                                                                    \
    X(target_descent)                                                                              \
    X(launcher_thrust)                                                                             \
    X(launcher_weight)                                                                             \
    X(launcher_height)

namespace sim
{

// The comma belongs to each entry, so the lists can stand side by side with nothing between them
// and the last one can run straight into count.
#define SIM_COLUMN_ENUM(name) name,
// A column's value is its index in both Sample's array and the table in Columns.cpp. A name added
// to one of the lists reaches the enum, that table and the count together. For the tower lists it
// must also be a member of the tower's record, because TowerProbe copies those by name.
enum class Column : std::size_t {
    // These two belong to no list, so they are written out by hand here and again at the head of
    // the table in Columns.cpp; both places must agree.
    t,
    dt,
    // The blocks follow one another: 10 tower integers take 2 to 11, 19 tower reals 12 to 30, 3
    // host integers 31 to 33 and 10 host reals 34 to 43, which leaves count at 44. A new tower
    // integer would therefore shift every column after it, so stored indices don't survive a
    // change to the lists, while names do.
    SIM_TOWER_INTS(SIM_COLUMN_ENUM) SIM_TOWER_REALS(SIM_COLUMN_ENUM) SIM_HOST_INTS(SIM_COLUMN_ENUM)
        SIM_HOST_REALS(SIM_COLUMN_ENUM) count
};
#undef SIM_COLUMN_ENUM

// Sizes Sample's array and the name table; count itself is one past the last column and must not
// be used as an index.
constexpr std::size_t kColumnCount = static_cast<std::size_t>(Column::count);

// Sample stores both kinds as doubles, with not a number for empty, so the kind is what tells a
// code or flag from a measured quantity.
enum class ColumnKind { Integer, Real };

struct ColumnInfo {
    // Points at a string literal made from the list entry, so it stays valid for the whole program
    // and nobody frees it.
    const char *name;
    ColumnKind kind;
};

// Indexes the table without a range check, so c must be a real column and not count. The reference
// is to a constant table and never goes stale.
const ColumnInfo &columnInfo(Column c);
// The column of that name; false when there is none.
bool findColumn(const char *name, Column &out);

} // namespace sim

#endif

/*
 * Finds events by comparing two successive samples of a run, the one before a step and the one
 * after it. Most checks look for a column crossing a threshold or a status code changing, so a
 * steady state yields nothing. The catch checks also remember the tracked target and whether the
 * carriage has begun to follow it, so samples must be passed in the order of the run. Events of
 * one step are appended in the order of the checks.
 */
#include "events/EventDetector.h"

#include "observe/StatusNames.h"
#include "output/Formatted.h"

#include <cmath>
#include <utility>

namespace sim
{

namespace
{

// Height above the tower's base at which a climbing launcher is clear of the tower, m
// (the beacons on the top stand at 145.8 m).
const double kTowerTop_m = 150.0;

// Switch-like columns that read as "on" above zero.
struct Level {
    Column column;
    const char *on;
    const char *off;
};
const Level kVentLevel = {Column::vent_level, "venting on", "venting off"};
const Level kPlumeLevel = {Column::plume_level, "plume on", "plume off"};
const Level kLights = {Column::floodlight_active, "lights on", "lights off"};

// Both samples must have the column, so a value that first appears already on is no event. A step
// from 0 to 0.4 counts, one from 0.4 to 1 does not.
bool rose(const Sample &prev, const Sample &cur, Column c)
{
    return prev.has(c) && cur.has(c) && prev[c] <= 0 && cur[c] > 0;
}

bool fell(const Sample &prev, const Sample &cur, Column c)
{
    return prev.has(c) && cur.has(c) && prev[c] > 0 && cur[c] <= 0;
}

bool changedTo(const Sample &prev, const Sample &cur, Column c, int code)
{
    return prev.code(c) != code && cur.code(c) == code;
}

} // namespace

Event EventDetector::make(const Sample &cur, std::string what) const
{
    Event e;
    e.t = cur[Column::t];
    e.event = std::move(what);
    return e;
}

// The name goes into the printed detail and the named words alike. An unnamed vessel leaves the
// detail empty, which is why callers test it before they add a comma or further text.
Event EventDetector::makeFor(const Sample &cur, const char *what, int vessel) const
{
    Event e = make(cur, what);
    const std::string &name = names_.name(vessel);
    if (!name.empty()) {
        e.detail = name;
        e.words.emplace_back("vessel", name);
    }
    return e;
}

// The catch routine goes first because its result keeps catchSwitch from reporting a completed
// catch as "catch off" too. catchSwitch goes last because it clears the tracked target, which the
// routine may still need to name the captured vessel.
void EventDetector::detect(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    const bool completed = catchRoutine(prev, cur, out);
    launch(prev, cur, out);
    mechanisms(prev, cur, out);
    catchSwitch(prev, cur, completed, out);
}

// Returns true when the catch was completed in this step.
bool EventDetector::catchRoutine(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    // The routine ran in this step when catching was on before it: keys arrive after it.
    const bool ran = prev.code(Column::catch_enabled) == 1;
    const bool tracked = cur.code(Column::target_tracked) == 1;
    // A direct change from one target to another gives only "target chosen" for the new one.
    // Resetting following_ lets the carriage be reported again for it.
    if (ran && tracked && cur.target != tracked_) {
        tracked_ = cur.target;
        following_ = false;
        out.push_back(makeFor(cur, "target chosen", cur.target));
    } else if (ran && !tracked && tracked_ != NameBook::kNone &&
               cur.code(Column::catch_held) != 1) {
        // The event is made before tracked_ is cleared, since it takes the vessel's name from
        // there.
        out.push_back(makeFor(cur, "target lost", tracked_));
        tracked_ = NameBook::kNone;
    }
    // following_ limits this to one event per chosen target, though the carriage goes on moving
    // for many steps.
    if (ran && tracked_ != NameBook::kNone && !following_ && prev.code(Column::catch_held) != 1 &&
        cur[Column::carriage_proc] != prev[Column::carriage_proc]) {
        following_ = true;
        out.push_back(makeFor(cur, "carriage following", tracked_));
    }
    if (changedTo(prev, cur, Column::catch_held, 1)) {
        // The sample's held vessel comes first; the tracked target stands in when the sample names
        // none.
        const int who = cur.held != NameBook::kNone ? cur.held : tracked_;
        Event e = makeFor(cur, "captured", who);
        if (prev.has(Column::target_y)) {
            // The gap the tower measured: both points as they stood when its step began.
            const double miss = catchGap(prev);
            e.numbers.emplace_back("miss_m", miss);
            e.detail += formatted(
                e.detail.empty() ? "miss distance %.3f m" : ", miss distance %.3f m", miss);
        }
        out.push_back(e);
    }
    // Catching that goes off with a vessel still held is a completed catch.
    if (ran && changedTo(prev, cur, Column::catch_enabled, 0) &&
        cur.code(Column::catch_held) == 1) {
        out.push_back(makeFor(cur, "catch complete", cur.held));
        return true;
    }
    return false;
}

void EventDetector::launch(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    if (rose(prev, cur, kVentLevel.column)) {
        out.push_back(make(cur, kVentLevel.on));
    }
    if (changedTo(prev, cur, Column::launch_status, 1)) {
        Event e = makeFor(cur, "held", cur.launcher);
        if (!e.detail.empty()) {
            e.detail += " on the mount";
        }
        out.push_back(e);
    }
    if (rose(prev, cur, kPlumeLevel.column)) {
        out.push_back(make(cur, kPlumeLevel.on));
    }
    // A release that returns to idle is told as one event, "idle and lights off", so the separate
    // "lights off" below is held back in that step.
    const bool idle = prev.code(Column::launch_status) == 2 && cur.code(Column::launch_status) == 0;
    if (changedTo(prev, cur, Column::launch_status, 2)) {
        Event e = makeFor(cur, "released", cur.launcher);
        // What the tower weighed in this step is what the step before left behind.
        if (prev.has(Column::launcher_weight) && prev[Column::launcher_weight] > 0) {
            // A thrust of 1004 against a weight of 1000 gives 1.004, printed as 1.0040. The test
            // above keeps a zero weight out of the division.
            const double ratio = prev[Column::launcher_thrust] / prev[Column::launcher_weight];
            e.numbers.emplace_back("thrust_to_weight", ratio);
            e.detail +=
                formatted(e.detail.empty() ? "thrust/weight %.4f" : ", thrust/weight %.4f", ratio);
        }
        out.push_back(e);
    }
    if (fell(prev, cur, kVentLevel.column)) {
        out.push_back(make(cur, kVentLevel.off));
    }
    if (idle) {
        out.push_back(make(cur, "idle and lights off"));
    }
    if (fell(prev, cur, kPlumeLevel.column)) {
        out.push_back(make(cur, kPlumeLevel.off));
    }
    if (rose(prev, cur, kLights.column)) {
        out.push_back(make(cur, kLights.on));
    } else if (fell(prev, cur, kLights.column) && !idle) {
        out.push_back(make(cur, kLights.off));
    }
    // Fires on the step that crosses the height, as from 149.2 to 150.3 m, and not while the
    // launcher is held.
    if (cur.has(Column::launcher_height) && prev.has(Column::launcher_height) &&
        cur.code(Column::launch_status) != 1 && prev[Column::launcher_height] <= kTowerTop_m &&
        cur[Column::launcher_height] > kTowerTop_m) {
        out.push_back(makeFor(cur, "launcher clear", cur.launcher));
    }
}

void EventDetector::mechanisms(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    // 0 is fully engaged and 1 fully disengaged. Leaving either end reports the movement, so 0 to
    // 0.01 is "disengaging"; arriving from in between reports the end, so 0.99 to 1 is "QDA
    // disengaged".
    const double q0 = prev[Column::qda_proc], q1 = cur[Column::qda_proc];
    if ((q0 == 0 && q1 > 0) || (q0 == 1 && q1 < 1)) {
        Event e = make(cur, "QDA moving");
        e.detail = q1 > q0 ? "disengaging" : "engaging";
        out.push_back(e);
    } else if (q0 < 1 && q1 == 1) {
        out.push_back(make(cur, "QDA disengaged"));
    } else if (q0 > 0 && q1 == 0) {
        out.push_back(make(cur, "QDA engaged"));
    }
    const int arms = cur.code(Column::arms_status);
    const char *const armsWord = armsStatusName(arms);
    // A status code without a name gives a null word and no event.
    if (arms != prev.code(Column::arms_status) && armsWord) {
        out.push_back(make(cur, std::string("arms ") + armsWord));
    }
    // The previous code must be exactly 1, since changedTo alone would accept any code other than
    // 0. The vessel's name comes from the earlier sample, when it was still held.
    if (changedTo(prev, cur, Column::catch_held, 0) && prev.code(Column::catch_held) == 1) {
        // Switching catching on or off deletes a held vessel; the arms release it alive.
        const bool toggled = prev.code(Column::catch_enabled) != cur.code(Column::catch_enabled);
        out.push_back(
            makeFor(cur, toggled ? "deleted from the arms" : "released from the arms", prev.held));
    }
}

void EventDetector::catchSwitch(const Sample &prev, const Sample &cur, bool completed,
                                std::vector<Event> &out)
{
    if (changedTo(prev, cur, Column::catch_enabled, 1)) {
        out.push_back(make(cur, "catch on"));
    } else if (changedTo(prev, cur, Column::catch_enabled, 0) && !completed) {
        out.push_back(make(cur, "catch off"));
    }
    // Forgetting the target while catching is off means that the same vessel is reported as chosen
    // again after the next switch-on.
    if (cur.code(Column::catch_enabled) != 1) {
        tracked_ = NameBook::kNone;
        following_ = false;
    }
}

} // namespace sim

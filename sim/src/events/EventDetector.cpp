/*
 * Compares the sample before a step with the one after it and turns their differences into events,
 * in a fixed order: catch routine, launch, mechanisms, catch switch. What two samples cannot show
 * is kept between calls: the vessel being tracked, its closest approach, and whether the vents are
 * only paused. What the tower already holds seeds that state before the first comparison. The
 * catch switch goes last because it clears the tracking that the catch routine still reads.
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
// A tracked vessel whose grapple point has sunk this far below the catch point has passed
// it, m.
const double kPassedBelow_m = 2.0;
// The word a held-at-load event carries, in its text and its JSON line.
const char kAtLoad[] = "at load";

// Switch-like columns that read as "on" above zero.
struct Level {
    Column column;
    const char *on;
    const char *off;
};
const Level kVentLevel = {Column::vent_level, "venting on", "venting off"};
const Level kPlumeLevel = {Column::plume_level, "plume on", "plume off"};
const Level kLights = {Column::floodlight_active, "lights on", "lights off"};

// An edge needs a value on both sides: 0 to 0.3 counts, 0.3 to 0.9 does not, and an empty column
// on either side gives nothing.
bool rose(const Sample &prev, const Sample &cur, Column c)
{
    return prev.has(c) && cur.has(c) && prev[c] <= 0 && cur[c] > 0;
}

bool fell(const Sample &prev, const Sample &cur, Column c)
{
    return prev.has(c) && cur.has(c) && prev[c] > 0 && cur[c] <= 0;
}

// An empty column reads as code -1 here, so unlike the two tests above, going from no value to the
// code does count as a change.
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

// A vessel without a name leaves the detail empty and adds no word; callers that append figures
// test for that to decide whether a leading comma is needed.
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

void EventDetector::start(const Sample &first, std::vector<Event> &out)
{
    if (first.code(Column::launch_status) == 1 && first.launcher != NameBook::kNone) {
        Event e = makeFor(first, "held", first.launcher);
        e.detail += std::string(" on the mount ") + kAtLoad;
        e.words.emplace_back("at_load", "true");
        out.push_back(e);
    }
    if (first.held != NameBook::kNone) {
        Event e = makeFor(first, "held on the arms", first.held);
        e.detail += std::string(" ") + kAtLoad;
        e.words.emplace_back("at_load", "true");
        out.push_back(e);
        // Already on the arms: not a target the tower still has to choose or follow.
        tracked_ = first.held;
        following_ = true;
    }
}

void EventDetector::detect(const Sample &prev, const Sample &cur, std::vector<Event> &out,
                           bool stepped)
{
    // The result must reach catchSwitch: a routine that finished by itself has already told "catch
    // complete", and the same drop of the switch would otherwise be told again as "catch off".
    const bool completed = catchRoutine(prev, cur, stepped, out);
    launch(prev, cur, out);
    mechanisms(prev, cur, out);
    catchSwitch(prev, cur, completed, out);
}

bool EventDetector::catchRoutine(const Sample &prev, const Sample &cur, bool stepped,
                                 std::vector<Event> &out)
{
    // The routine ran in this step when catching was on before it: keys arrive after it.
    const bool ran = stepped && prev.code(Column::catch_enabled) == 1;
    const bool tracked = cur.code(Column::target_tracked) == 1;
    // The approach to the vessel given up is closed first, while tracked_ still names it; the
    // closest distance and the told flag then start afresh for the new one.
    if (ran && tracked && cur.target != tracked_) {
        approach(cur, true, out);
        tracked_ = cur.target;
        following_ = false;
        closest_m_ = -1;
        missTold_ = false;
        out.push_back(makeFor(cur, "target chosen", cur.target));
    } else if (ran && !tracked && tracked_ != NameBook::kNone &&
               cur.code(Column::catch_held) != 1) {
        approach(cur, true, out);
        out.push_back(makeFor(cur, "target lost", tracked_));
        tracked_ = NameBook::kNone;
    } else if (ran) {
        approach(cur, false, out);
    }
    if (ran && tracked_ != NameBook::kNone && !following_ && prev.code(Column::catch_held) != 1 &&
        cur[Column::carriage_proc] != prev[Column::carriage_proc]) {
        following_ = true;
        out.push_back(makeFor(cur, "carriage following", tracked_));
    }
    if (changedTo(prev, cur, Column::catch_held, 1)) {
        const int who = cur.held != NameBook::kNone ? cur.held : tracked_;
        Event e = makeFor(cur, "captured", who);
        // Offsets of 0.03 m in x and 0.04 m in z, level in y, give "miss distance 0.050 m".
        // Without a known target the capture is told with no figure.
        if (prev.has(Column::target_y)) {
            // The gap the tower measured: both points as they stood when its step began.
            const double miss = catchGap(prev);
            e.numbers.emplace_back("miss_m", miss);
            e.detail += formatted(
                e.detail.empty() ? "miss distance %.3f m" : ", miss distance %.3f m", miss);
        }
        out.push_back(e);
    }
    // The switch went off during a step with the catch held, which is the routine finishing; a
    // pilot's action arrives with stepped false and is left to catchSwitch.
    if (ran && changedTo(prev, cur, Column::catch_enabled, 0) &&
        cur.code(Column::catch_held) == 1) {
        out.push_back(makeFor(cur, "catch complete", cur.held));
        return true;
    }
    return false;
}

void EventDetector::approach(const Sample &cur, bool lost, std::vector<Event> &out)
{
    if (tracked_ == NameBook::kNone || missTold_ || cur.code(Column::catch_held) == 1 ||
        cur.held == tracked_) {
        return;
    }
    // Once another vessel has become the target, the coordinates are no longer those of the
    // tracked one, so the closest distance from earlier samples stands.
    const bool seen =
        cur.target == tracked_ && cur.has(Column::target_y) && cur.has(Column::catch_y);
    if (seen) {
        const double gap = catchGap(cur);
        if (closest_m_ < 0 || gap < closest_m_) {
            closest_m_ = gap;
            closest_t_ = cur[Column::t];
        }
    }
    // With the catch point at 100 m, a grapple point at 97.9 m has passed and one at exactly 98 m
    // has not. A target lost higher up is also told as missed, if its distance was measured
    // before.
    const bool passed = seen && cur[Column::target_y] < cur[Column::catch_y] - kPassedBelow_m;
    if (closest_m_ >= 0 && (passed || lost)) {
        missTold_ = true;
        Event e = makeFor(cur, "missed", tracked_);
        e.detail +=
            formatted(e.detail.empty() ? "closest %.1f m at %.2f s" : ", closest %.1f m at %.2f s",
                      closest_m_, closest_t_);
        e.numbers.emplace_back("closest_m", closest_m_);
        e.numbers.emplace_back("closest_t", closest_t_);
        out.push_back(e);
    }
}

void EventDetector::launch(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    // The vents stop at high time acceleration with the switch left on and a launcher still
    // held: paused, not switched off.
    const bool ventsHeld =
        cur.code(Column::venting_off) == 0 && cur.code(Column::launch_status) == 1;
    if (rose(prev, cur, kVentLevel.column)) {
        out.push_back(make(cur, ventPaused_ ? "venting resumed" : kVentLevel.on));
        ventPaused_ = false;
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
    // The step from released (2) back to idle (0) has one event for both the state and the lights,
    // so the flag keeps "lights off" from being told as well.
    const bool idle = prev.code(Column::launch_status) == 2 && cur.code(Column::launch_status) == 0;
    if (changedTo(prev, cur, Column::launch_status, 2)) {
        Event e = makeFor(cur, "released", cur.launcher);
        // What the tower weighed in this step is what the step before left behind.
        if (prev.has(Column::launcher_weight) && prev[Column::launcher_weight] > 0) {
            const double ratio = prev[Column::launcher_thrust] / prev[Column::launcher_weight];
            e.numbers.emplace_back("thrust_to_weight", ratio);
            e.detail +=
                formatted(e.detail.empty() ? "thrust/weight %.4f" : ", thrust/weight %.4f", ratio);
        }
        out.push_back(e);
    }
    if (fell(prev, cur, kVentLevel.column)) {
        ventPaused_ = ventsHeld;
        out.push_back(ventPaused_ ? make(cur, "venting paused") : make(cur, kVentLevel.off));
        if (ventPaused_) {
            out.back().detail = "time acceleration above 10, the switch still on";
        }
    } else if (ventPaused_ && !ventsHeld) {
        // The switch went off or the launcher left during a pause. Nothing is told, since the
        // vents had already stopped, but the next rise reads "venting on" and not "venting
        // resumed".
        ventPaused_ = false;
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
    // A crossing and not a level: 149.2 m then 150.6 m gives the event, while later samples above
    // the mark give none.
    if (cur.has(Column::launcher_height) && prev.has(Column::launcher_height) &&
        cur.code(Column::launch_status) != 1 && prev[Column::launcher_height] <= kTowerTop_m &&
        cur[Column::launcher_height] > kTowerTop_m) {
        out.push_back(makeFor(cur, "launcher clear", cur.launcher));
    }
}

void EventDetector::mechanisms(const Sample &prev, const Sample &cur, std::vector<Event> &out)
{
    const double q0 = prev[Column::qda_proc], q1 = cur[Column::qda_proc];
    // The ends are compared exactly: leaving 0 or 1 is a start, arriving there is a finish, and
    // 0.4 to 0.5 gives nothing. An empty column is not a number and fails each of these tests.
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
    if (arms != prev.code(Column::arms_status) && armsWord) {
        out.push_back(make(cur, std::string("arms ") + armsWord));
    }
    // Another vessel in its place also counts as the old one leaving.
    if (prev.held != NameBook::kNone && cur.held != prev.held) {
        // Switching catching on or off deletes what is on the arms; opening them lets it go.
        out.push_back(
            makeFor(cur, cur.gone == prev.held ? "deleted from the arms" : "released from the arms",
                    prev.held));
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
    // With catching off, or the tower not readable, the target is forgotten, so switching on again
    // can tell "target chosen" anew for the same vessel. The closest distance may stay: the next
    // choice resets it.
    if (cur.code(Column::catch_enabled) != 1) {
        tracked_ = NameBook::kNone;
        following_ = false;
    }
}

} // namespace sim

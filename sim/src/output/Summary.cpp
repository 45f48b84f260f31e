/*
 * Gathers figures step by step during a run and turns them, with the event list and the last
 * sample, into the lines printed at the end. The step methods keep what the last sample alone
 * cannot tell: changes of time acceleration, the last step's length, the carriage's peak speed and
 * the puff count. The lines methods only read that state, so their figures are complete once the
 * last step has been fed in. RunSummary covers the run as a whole, Summary one tower, or the whole
 * event list when no tower is named.
 */
#include "output/Summary.h"

#include "observe/StatusNames.h"
#include "output/Formatted.h"

#include <algorithm>
#include <cmath>

namespace sim
{

namespace
{

// Carriage travel from the top to the bottom, m.
const double kCarriageTravel_m = 100.0;

// "released at 8.43 s", "held at load" for what the scenario already held, or the words
// for none.
std::string when(const Event *e, const char *what, const char *none)
{
    if (e && !e->word("at_load").empty()) {
        return formatted("%s at load", what);
    }
    return e ? formatted("%s at %.2f s", what, e->t) : std::string(none);
}

// Time accelerations closer than this, relative, are one.
const double kSameWarp = 1e-9;
// Changes of time acceleration listed one by one, at most.
const std::size_t kWarpsListed = 12;

// A null name must not reach formatted as a %s argument, so words stand in for it.
const char *orUnknown(const char *status)
{
    return status ? status : "in an unknown state";
}

} // namespace

void RunSummary::step(const Sample &cur, double factor)
{
    const double dt = cur[Column::dt];
    // Written as negated comparisons so that NaN is turned away too; such a step leaves the
    // previous state as it was.
    if (!(dt > 0) || !(factor > 0)) {
        return;
    }
    last_dt_ = dt;
    last_factor_ = factor;
    // The tolerance is relative to the new factor, and only the latest entry is compared: 1, then
    // 10, then 1 again gives three entries.
    if (warps_.empty() || std::fabs(factor - warps_.back().factor) > kSameWarp * factor) {
        // cur is the sample after the step, so the step began at t - dt: one of 0.1 s ending at
        // 5.1 s is listed from 5.0 s.
        warps_.push_back({cur[Column::t] - dt, factor});
    }
}

std::vector<std::string> RunSummary::lines(const RunInfo &info, double end_t) const
{
    std::vector<std::string> out;
    out.push_back("Summary");
    const std::string run = formatted("  run       %.2f s simulated in %ld %s of %g s", end_t,
                                      info.steps, info.steps == 1 ? "step" : "steps", info.step);
    const double factor = warps_.empty() ? info.warp : warps_.front().factor;
    if (warps_.size() <= 1 && factor == 1) {
        out.push_back(run + ", time acceleration 1");
    } else if (warps_.size() <= 1) {
        out.push_back(run + formatted(" at time acceleration %g: each step covered %g s", factor,
                                      factor * info.step));
    } else {
        out.push_back(run + ", time acceleration changing:");
        const std::size_t shown = std::min(warps_.size(), kWarpsListed);
        for (std::size_t i = 0; i < shown; ++i) {
            out.push_back(formatted("            from %.2f s at %g: each step covering %g s",
                                    warps_[i].t, warps_[i].factor, warps_[i].factor * info.step));
        }
        if (shown < warps_.size()) {
            out.push_back(formatted("            and %lu changes more",
                                    static_cast<unsigned long>(warps_.size() - shown)));
        }
    }
    // A full step covers factor times info.step. At a step of 0.01 s and factor 10 that is 0.1 s,
    // so a last step of 0.05 s is reported as cut; the small margin keeps rounding from counting
    // as a cut.
    if (last_dt_ < last_factor_ * info.step * (1 - kSameWarp)) {
        out.push_back(
            formatted("            the last step cut to %g s to end at the end time", last_dt_));
    }
    out.push_back("  scenario  " + info.scenario);
    out.push_back("  script    " + (info.script.empty() ? std::string("(none)") : info.script));
    if (!info.stopped.empty()) {
        out.push_back("  stopped   " + info.stopped);
    }
    if (info.host_warnings > 0) {
        out.push_back(
            formatted("  warnings  %lu from the host, on standard error and in Orbiter.log",
                      static_cast<unsigned long>(info.host_warnings)));
    }
    return out;
}

void Summary::step(const Sample &prev, const Sample &cur)
{
    const double dt = cur[Column::dt];
    // Needs the carriage at both ends of the step, and a positive dt to divide by. The column is a
    // fraction of the travel: from 0.500 to 0.502 in 0.1 s is 0.002 * 100 / 0.1 = 2 m/s, the same
    // up or down.
    if (dt > 0 && prev.has(Column::carriage_proc) && cur.has(Column::carriage_proc)) {
        const double speed = std::fabs(cur[Column::carriage_proc] - prev[Column::carriage_proc]) *
                             kCarriageTravel_m / dt;
        if (speed > peak_carriage_) {
            peak_carriage_ = speed;
        }
    }
    // Counts the change from 0 to 1, so a puff lasting many steps counts once and one already on
    // in the first sample is not counted.
    if (prev.code(Column::puff_level) == 0 && cur.code(Column::puff_level) == 1) {
        ++puffs_;
    }
}

std::vector<std::string> Summary::lines(const std::vector<Event> &all, const Sample &last,
                                        const NameBook &names, const std::string &tower) const
{
    std::vector<Event> mine;
    if (!tower.empty()) {
        for (const Event &e : all) {
            if (e.tower == tower) {
                mine.push_back(e);
            }
        }
    }
    // Binds to one of the two lists without a copy. The event pointers below are looked up in it,
    // so mine has to stay unchanged until the text is built.
    const std::vector<Event> &events = tower.empty() ? all : mine;
    std::vector<std::string> out;
    if (!tower.empty()) {
        out.push_back("  " + tower);
    }
    const Event *held = firstEvent(events, "held");
    const Event *released = firstEvent(events, "released");
    if (held || released) {
        const Event *named = held ? held : released;
        out.push_back("  launcher  " + named->word("vessel") + ": " +
                      when(held, "held", "not seen held") + ", " +
                      when(firstEvent(events, "plume on"), "plume on", "no plume") + ", " +
                      when(released, "released", "not released"));
        // The default of -1 marks a missing number; a ratio of 0 still gets its line.
        if (released && released->number("thrust_to_weight", -1) >= 0) {
            out.push_back(formatted("            thrust/weight at the release %.4f",
                                    released->number("thrust_to_weight", 0)));
        }
        if (last.has(Column::launcher_height) && last.code(Column::launch_status) != 1) {
            out.push_back(formatted("            %.0f m above the tower at the end",
                                    last[Column::launcher_height]));
        }
    } else {
        out.push_back("  launcher  none held");
    }

    const Event *onArms = firstEvent(events, "held on the arms");
    const Event *chosen = firstEvent(events, "target chosen");
    const Event *captured = firstEvent(events, "captured");
    const Event *missed = firstEvent(events, "missed");
    if (onArms || chosen || captured) {
        // The latest stage reached names the line, as the vessel caught need not be the one held
        // at load.
        const Event *named = captured ? captured : chosen ? chosen : onArms;
        std::vector<std::string> story;
        if (onArms) {
            story.push_back(onArms->word("vessel") == named->word("vessel")
                                ? std::string("held at load")
                                : onArms->word("vessel") + " held at load");
        }
        if (chosen) {
            story.push_back(when(chosen, "chosen", ""));
        }
        // A capture takes precedence: a miss also on record is then left out of the line.
        if (captured) {
            story.push_back(
                when(captured, "captured", "") +
                (captured->number("miss_m", -1) >= 0
                     ? formatted(", miss distance %.3f m", captured->number("miss_m", 0))
                     : std::string()));
        } else if (missed) {
            story.push_back(formatted("missed, closest %.1f m at %.2f s",
                                      missed->number("closest_m", 0),
                                      missed->number("closest_t", 0)));
        } else if (chosen) {
            story.push_back("not captured");
        }
        std::string line = "  catch     " + named->word("vessel") + ": ";
        for (std::size_t i = 0; i < story.size(); ++i) {
            line += (i ? ", " : "") + story[i];
        }
        out.push_back(line);
        const Event *complete = firstEvent(events, "catch complete");
        // Taken from the last sample and not from the events, so a vessel let go after its capture
        // shows as nothing held.
        const std::string end = last.held != NameBook::kNone
                                    ? names.name(last.held) + " held at the end"
                                    : std::string("nothing held at the end");
        out.push_back("            " + (complete ? when(complete, "complete", "") + ", " : "") +
                      end);
    } else {
        out.push_back("  catch     no target chosen");
        if (last.held != NameBook::kNone) {
            out.push_back("            " + names.name(last.held) + " held at the end");
        }
    }
    out.push_back(
        formatted("            peak carriage speed %.2f m/s, carriage %.1f m below the top",
                  peak_carriage_, last[Column::carriage_proc] * kCarriageTravel_m));
    // Venting reads on at vent_level 1; failing that, paused needs venting_off at 0 together with
    // launch_status at 1, and the rest reads off.
    out.push_back(formatted(
        "  tower     catch mode %s, lights %s, venting %s, QDA %s, arms %s",
        last.code(Column::catch_enabled) == 1 ? "on" : "off",
        last.code(Column::floodlight_active) == 1 ? "on" : "off",
        last.code(Column::vent_level) == 1                                             ? "on"
        : last.code(Column::venting_off) == 0 && last.code(Column::launch_status) == 1 ? "paused"
                                                                                       : "off",
        orUnknown(qdaStatusName(last.code(Column::qda_status))),
        orUnknown(armsStatusName(last.code(Column::arms_status)))));
    // Counts the list after filtering, so with a tower named it is that tower's events alone.
    out.push_back(formatted("  events    %lu, vent puffs %d",
                            static_cast<unsigned long>(events.size()), puffs_));
    return out;
}

} // namespace sim

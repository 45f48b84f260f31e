#include "output/Summary.h"

#include "observe/StatusNames.h"
#include "output/Formatted.h"

#include <cmath>

namespace sim
{

namespace
{

// Carriage travel from the top to the bottom, m.
const double kCarriageTravel_m = 100.0;

// "released at 8.43 s" or "not released".
std::string when(const Event *e, const char *what)
{
    return e ? formatted("%s at %.2f s", what, e->t) : formatted("not %s", what);
}

const char *orUnknown(const char *status)
{
    return status ? status : "in an unknown state";
}

} // namespace

void Summary::step(const Sample &prev, const Sample &cur)
{
    const double dt = cur[Column::dt];
    if (dt > 0 && prev.has(Column::carriage_proc) && cur.has(Column::carriage_proc)) {
        const double speed = std::fabs(cur[Column::carriage_proc] - prev[Column::carriage_proc]) *
                             kCarriageTravel_m / dt;
        if (speed > peak_carriage_) {
            peak_carriage_ = speed;
        }
    }
    if (prev.code(Column::puff_level) == 0 && cur.code(Column::puff_level) == 1) {
        ++puffs_;
    }
}

std::vector<std::string> Summary::lines(const RunInfo &info, const std::vector<Event> &events,
                                        const Sample &last, const NameBook &names) const
{
    std::vector<std::string> out;
    out.push_back("Summary");
    out.push_back(
        formatted("  run       %.2f s simulated in %ld steps of %g s, time acceleration %g",
                  last[Column::t], info.steps, info.step, info.warp));
    out.push_back("  scenario  " + info.scenario);
    out.push_back("  script    " + (info.script.empty() ? std::string("(none)") : info.script));

    const Event *held = firstEvent(events, "held");
    const Event *released = firstEvent(events, "released");
    if (held) {
        out.push_back("  launcher  " + held->word("vessel") + ": " + when(held, "held") + ", " +
                      when(firstEvent(events, "plume on"), "plume on") + ", " +
                      when(released, "released"));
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

    const Event *chosen = firstEvent(events, "target chosen");
    const Event *captured = firstEvent(events, "captured");
    if (chosen || captured) {
        const Event *named = captured ? captured : chosen;
        out.push_back("  catch     " + named->word("vessel") + ": " + when(chosen, "chosen") +
                      ", " + when(captured, "captured") +
                      (captured && captured->number("miss_m", -1) >= 0
                           ? formatted(", miss distance %.3f m", captured->number("miss_m", 0))
                           : std::string()));
        out.push_back("            " + when(firstEvent(events, "catch complete"), "complete") +
                      (last.code(Column::catch_held) == 1
                           ? ", " + names.name(last.held) + " held at the end"
                           : std::string(", nothing held at the end")));
    } else {
        out.push_back("  catch     no target chosen");
    }
    out.push_back(
        formatted("            peak carriage speed %.2f m/s, carriage %.1f m below the top",
                  peak_carriage_, last[Column::carriage_proc] * kCarriageTravel_m));
    out.push_back(formatted("  tower     catch mode %s, lights %s, venting %s, QDA %s, arms %s",
                            last.code(Column::catch_enabled) == 1 ? "on" : "off",
                            last.code(Column::floodlight_active) == 1 ? "on" : "off",
                            last.code(Column::vent_level) == 1 ? "on" : "off",
                            orUnknown(qdaStatusName(last.code(Column::qda_status))),
                            orUnknown(armsStatusName(last.code(Column::arms_status)))));
    out.push_back(formatted("  events    %lu, vent puffs %d",
                            static_cast<unsigned long>(events.size()), puffs_));
    return out;
}

} // namespace sim

#include "run/EndTime.h"

#include "output/Formatted.h"

namespace sim
{

namespace
{

// A script without an end runs on this long after its last line, seconds.
const double kAfterLastAction_s = 10.0;

// Where the run's end time comes from, for messages.
std::string endSource(const Options &o, const Script &script)
{
    if (o.end >= 0) {
        return "--end";
    }
    for (const Action &a : script.actions) {
        if (a.kind == ActionKind::End) {
            return lineMessage(script.file, a.line, "end");
        }
    }
    return script.actions.empty()
               ? std::string("the run")
               : lineMessage(script.file, script.actions.back().line, "the last line") +
                     formatted(" (the run goes on %g s after it)", kAfterLastAction_s);
}

// Steps to the end time, each stretch between the script's changes of time acceleration at
// its own rate; changed tells whether the script changes it before the end.
double stepsTo(double end, const Options &o, const Script &script, bool &changed)
{
    double steps = 0, from = 0, warp = o.warp;
    changed = false;
    for (const Action &a : script.actions) {
        if (a.kind != ActionKind::Warp || a.t >= end) {
            continue;
        }
        steps += (a.t - from) / (o.step * warp);
        from = a.t;
        warp = a.a;
        changed = true;
    }
    return steps + (end - from) / (o.step * warp);
}

} // namespace

double runEnd(const Options &o, const Script &script)
{
    if (o.end >= 0) {
        return o.end;
    }
    if (script.end >= 0) {
        return script.end;
    }
    return (script.actions.empty() ? 0.0 : script.actions.back().t) + kAfterLastAction_s;
}

bool reachable(double end, const Options &o, const Script &script, std::string &error)
{
    if (!(end <= kLongestRun_s)) {
        error =
            endSource(o, script) +
            formatted(": the end time %g s is beyond the longest run, %g s", end, kLongestRun_s);
        return false;
    }
    bool changed = false;
    const double steps = stepsTo(end, o, script, changed);
    if (!(steps <= kMostSteps)) {
        const std::string rate = changed ? std::string("at the time accelerations the script sets")
                                         : formatted("at time acceleration %g", o.warp);
        error = endSource(o, script) +
                formatted(": the end time %g s takes %.3g steps of %g s ", end, steps, o.step) +
                rate +
                formatted(", more than %.0f (a longer --step or --warp reaches it)", kMostSteps);
        return false;
    }
    return true;
}

} // namespace sim

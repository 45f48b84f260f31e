#include "run/EndTime.h"

#include "output/Formatted.h"

namespace sim
{

const double kMostSteps = 1e8;

namespace
{

// A script without an end runs on this long after its last line, seconds.
const double kAfterLastAction_s = 10.0;
// The longest run taken in simulation time (about eleven days), s.
const double kLongestRun_s = 1e6;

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
    const double steps = end / (o.step * o.warp);
    if (!(end <= kLongestRun_s)) {
        error =
            endSource(o, script) +
            formatted(": the end time %g s is beyond the longest run, %g s", end, kLongestRun_s);
        return false;
    }
    if (!(steps <= kMostSteps)) {
        error = endSource(o, script) +
                formatted(": the end time %g s takes %.3g steps of %g s at time acceleration "
                          "%g, more than %.0f (a longer --step or --warp reaches it)",
                          end, steps, o.step, o.warp, kMostSteps);
        return false;
    }
    return true;
}

} // namespace sim

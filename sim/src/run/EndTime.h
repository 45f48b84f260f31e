// When a run ends, and the bounds an end time must keep to be reached.
#ifndef SIM_RUN_ENDTIME_H
#define SIM_RUN_ENDTIME_H

#include "cli/Options.h"
#include "run/Bounds.h"
#include "script/Script.h"

#include <string>

namespace sim
{

// The option's end time, else the script's end, else a little after its last line, s.
double runEnd(const Options &o, const Script &script);
// False, with error naming where the end time comes from, when it lies beyond the longest
// run or would take more than kMostSteps at the step length and the time accelerations
// the options and the script set.
bool reachable(double end, const Options &o, const Script &script, std::string &error);

} // namespace sim

#endif

// The one-screen summary at the end of a run: the launch, the catch, the tower's state.
#ifndef SIM_OUTPUT_SUMMARY_H
#define SIM_OUTPUT_SUMMARY_H

#include "events/Event.h"
#include "observe/Sample.h"

#include <string>
#include <vector>

namespace sim
{

struct RunInfo {
    std::string scenario, script;
    double step = 0, warp = 1;
    long steps = 0;
};

class Summary
{
public:
    // Called for every step with the samples before and after it.
    void step(const Sample &prev, const Sample &cur);

    std::vector<std::string> lines(const RunInfo &info, const std::vector<Event> &events,
                                   const Sample &last, const NameBook &names) const;

private:
    // The carriage's fastest motion so far, m/s, and the vent puffs begun.
    double peak_carriage_ = 0;
    int puffs_ = 0;
};

} // namespace sim

#endif

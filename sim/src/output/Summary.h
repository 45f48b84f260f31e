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
    // Where the run stopped early, and why; empty when it ran to its end.
    std::string stopped;
    // The host's warnings, printed as "host: ..." lines.
    std::size_t host_warnings = 0;
};

// The run's own lines: its length, its steps and the time acceleration they ran at.
class RunSummary
{
public:
    // Called for every step with the sample after it and the time acceleration it ran at.
    void step(const Sample &cur, double warp);
    std::vector<std::string> lines(const RunInfo &info, double end_t) const;

private:
    struct Warp {
        double t, factor;
    };
    // Every change of time acceleration seen, the first at the first step.
    std::vector<Warp> warps_;
    // The last step's length in simulation time and the time acceleration it ran at.
    double last_dt_ = 0, last_factor_ = 1;
};

// What one tower did: its launch, its catch and its state at the end.
class Summary
{
public:
    // Called for every step with the samples before and after it.
    void step(const Sample &prev, const Sample &cur);

    // events: those of the run; only those at this tower count when tower is not empty.
    std::vector<std::string> lines(const std::vector<Event> &events, const Sample &last,
                                   const NameBook &names, const std::string &tower) const;

private:
    // The carriage's fastest motion so far, m/s, and the vent puffs begun.
    double peak_carriage_ = 0;
    int puffs_ = 0;
};

} // namespace sim

#endif

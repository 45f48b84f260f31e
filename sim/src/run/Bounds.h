// The bounds a run keeps to, whatever its command line and its script ask.
#ifndef SIM_RUN_BOUNDS_H
#define SIM_RUN_BOUNDS_H

namespace sim
{

// The highest time acceleration, as the simulator's own; a step then covers at most
// 100,000 times the step length.
inline constexpr double kHighestWarp = 1e5;
// The longest run taken in simulation time (about eleven days), s.
inline constexpr double kLongestRun_s = 1e6;
// The most steps a run takes: a script that slows time further is stopped there.
inline constexpr double kMostSteps = 1e8;

} // namespace sim

#endif

// The worlds the benchmarks fly: a simulator folder of the suite's own, the default
// launch-and-catch scenario in it, and the tower in the states a pilot leaves it in.
#ifndef VARDON_BENCH_BENCHWORLD_H
#define VARDON_BENCH_BENCHWORLD_H

#include "module/vardon.h"
#include "standin/Sim.h"

#include <memory>
#include <string>

namespace bench
{

// A copy of the build's simulator folder in a temporary folder, with the suite's own class
// of plain vessels; made once, removed when the program ends.
const std::string &simRoot();
// The bundled default launch-and-catch scenario, as a path below simRoot().
std::string defaultScenario();

// Vessels beside the tower: other craft anywhere in the host's list that the tower never
// catches, half standing on the planet far away, half in orbit.
const char *const kCrowdClass = "BenchCrowd";

// What the tower is doing while a benchmark calls it.
enum class Duty {
    Idle,     // nothing on the mount, catching off
    Holding,  // the launcher on the mount, venting off
    Venting,  // the launcher on the mount, venting on (puffs drawn every step)
    Tracking, // catching on, a returning vessel hanging in reach, sinking at 0 m/s
};

// The default scenario loaded, the tower put to a duty by the pilot's keys and boxes, and
// crowd vessels in the host's list ahead of the target. Steps once so that the duty is
// under way.
class TowerWorld
{
public:
    TowerWorld(Duty duty, long crowd);
    TowerWorld(const TowerWorld &) = delete;
    TowerWorld &operator=(const TowerWorld &) = delete;

    standin::Sim &sim() { return *sim_; }
    // The tower's callbacks, called as the host calls them.
    VESSEL2 &callbacks() const;
    // Its state record, read to check the duty is what it should be.
    const vardon &record() const;

    // One pre-step of the tower alone, with the time the host would pass.
    void preStep(double dt);

    Duty duty() const { return duty_; }
    long crowd() const { return crowd_; }

private:
    std::unique_ptr<standin::Sim> sim_;
    OBJHANDLE tower_ = nullptr;
    Duty duty_;
    long crowd_;
};

// The suite keeps one world at a time (the host acts on one world), made again only when a
// benchmark asks for another: a world of 100,000 vessels is not built for every run.
TowerWorld &towerWorld(Duty duty, long crowd);
// A world of crowd vessels alone, for the host's own step.
standin::Sim &crowdWorld(long crowd);
// Drops the kept world (before a benchmark makes worlds of its own).
void dropWorld();

// Adds count crowd vessels to the world; names begin with prefix.
void addCrowd(standin::Sim &sim, long count, const std::string &prefix);

// The host's step length in the default run, seconds.
constexpr double kStep_s = 0.01;

} // namespace bench

#endif

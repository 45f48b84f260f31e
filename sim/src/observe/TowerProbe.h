// Reads the tower's state record and its surroundings from the host after each step.
// It only reads: the record is the tower's, and nothing here writes to it.
#ifndef SIM_OBSERVE_TOWERPROBE_H
#define SIM_OBSERVE_TOWERPROBE_H

#include "observe/Sample.h"

#include "standin/Sim.h"

#include <string>
#include <vector>

class vardon;

namespace sim
{

// How much of a sample the run will read.
enum class Depth {
    // What the events and the summary's running figures read: the record, the lights, the
    // launcher's name and height (its thrust and weight while it is on the mount), the
    // target and the catch point while catching, the vessel attached at the catch point.
    Events,
    // Every column, as the timeline, the report and the run's last sample show them.
    Full,
};

// The towers of the scenario, the focus vessel first when it is one, then the others in the
// list. False, with error set, when there is none, or when one is not the tower module's
// own object (its module did not load: the host made it a plain vessel).
bool findTowers(const standin::Sim &sim, std::vector<OBJHANDLE> &towers, std::string &error);

class TowerProbe
{
public:
    // tower: one that findTowers found. Vessel names go into names.
    TowerProbe(standin::Sim &sim, OBJHANDLE tower, NameBook &names)
        : sim_(sim), tower_(tower), names_(names)
    {
    }

    OBJHANDLE tower() const { return tower_; }

    // Fills s; before is the sample of the step before, which tells whether catching was
    // on. Allocates only when a vessel it follows changes.
    void sample(Sample &s, const Sample &before, Depth depth);
    const NameBook &names() const { return names_; }

private:
    struct Followed {
        OBJHANDLE handle = nullptr;
        int name = NameBook::kNone;
    };
    int nameOf(Followed &f, OBJHANDLE h);
    void sampleLauncher(const vardon &tw, OBJHANDLE mounted, Depth depth, Sample &s);
    void sampleTarget(const vardon &tw, Sample &s);

    standin::Sim &sim_;
    OBJHANDLE tower_ = nullptr;
    NameBook &names_;
    Followed launcher_, target_, held_;
};

} // namespace sim

#endif

// Reads the tower's state record and its surroundings from the host after each step.
// It only reads: the record is the tower's, and nothing here writes to it.
#ifndef SIM_OBSERVE_TOWERPROBE_H
#define SIM_OBSERVE_TOWERPROBE_H

#include "observe/Sample.h"

#include "standin/Sim.h"

#include <string>

class vardon;

namespace sim
{

class TowerProbe
{
public:
    explicit TowerProbe(standin::Sim &sim) : sim_(sim) {}

    // Finds the tower: the focus vessel when it is one, else the first in the list.
    bool find(std::string &error);
    // False once the tower has gone from the world.
    bool present() const;
    OBJHANDLE tower() const { return tower_; }
    const vardon &record() const;

    // Fills s; allocates only when a vessel it follows changes.
    void sample(Sample &s);
    const NameBook &names() const { return names_; }

private:
    struct Followed {
        OBJHANDLE handle = nullptr;
        int name = NameBook::kNone;
    };
    int nameOf(Followed &f, OBJHANDLE h);
    void sampleLauncher(const vardon &tw, OBJHANDLE mounted, Sample &s);
    void sampleTarget(const vardon &tw, OBJHANDLE mounted, Sample &s);

    standin::Sim &sim_;
    OBJHANDLE tower_ = nullptr;
    NameBook names_;
    Followed launcher_, target_, held_;
};

} // namespace sim

#endif

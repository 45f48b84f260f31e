// Plays a pilot script against the host: keys, input boxes, throttles, time acceleration,
// saves, HUD redraws, focus, and the descent guidance of returning vessels.
#ifndef SIM_PILOT_PILOT_H
#define SIM_PILOT_PILOT_H

#include "events/EventLog.h"
#include "output/LuaPilot.h"
#include "pilot/Guidance.h"
#include "run/Record.h"
#include "script/Script.h"

#include "standin/Sim.h"

#include <string>
#include <vector>

namespace sim
{

class Pilot
{
public:
    // reference: the vessel that guided descents measure their height from (the tower).
    // With ends false, the script's end lines do not end the run (an end time was given).
    // lua, when given, is told every action as it is carried out.
    Pilot(standin::Sim &sim, const Script &script, OBJHANDLE reference, EventLog &log,
          Record &record, bool ends = true, LuaPilot *lua = nullptr);

    // Runs every action due by simt. ran tells whether any did. False, with error naming
    // the script line, when an action cannot be carried out.
    bool act(double simt, bool &ran, std::string &error);
    // Sets the throttles of ramps and guided vessels for the coming step.
    void fly(double simt);
    // The ramps' throttles alone.
    void ramp(double simt);
    bool ended() const { return ended_; }

private:
    struct Ramp {
        OBJHANDLE vessel;
        double from, to, t0, t1;
    };
    bool perform(const Action &a, double simt, std::string &detail, std::string &error);
    OBJHANDLE vessel(const Action &a, std::string &error) const;
    void forget(OBJHANDLE vessel);

    standin::Sim &sim_;
    const Script &script_;
    OBJHANDLE reference_;
    EventLog &log_;
    Record &record_;
    std::size_t next_ = 0;
    bool ends_;
    LuaPilot *lua_;
    bool ended_ = false;
    std::vector<Ramp> ramps_;
    std::vector<DescentGuidance> guided_;
};

} // namespace sim

#endif

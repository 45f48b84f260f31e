// The pilot script as a run played it, written as a scenario script for the simulator's own
// Lua scripting: a plan that Script/VardonPilot/pilot.lua (sim/lua) plays there with the
// same timing. A confirmed input box cannot be typed into from a script: the plan does
// what the box's callback did in the run instead, read from the attachments it made.
#ifndef SIM_OUTPUT_LUAPILOT_H
#define SIM_OUTPUT_LUAPILOT_H

#include "script/Script.h"

#include "standin/Sim.h"

#include <string>
#include <vector>

namespace sim
{

class LuaPilot
{
public:
    // tower: the vessel guided descents measure their height from.
    LuaPilot(const Script &script, std::string tower);

    // Around each action the pilot carries out: the world just before it, then the action,
    // written at its time in the script.
    void before(const standin::Sim &sim);
    void played(const Action &a, const standin::Sim &sim);

    // Writes the plan, ended at end_s when no end action was played.
    bool write(const std::string &path, double end_s, std::string &error) const;

private:
    struct Hold {
        std::string parent, child;
        int parent_point, child_point;
    };
    static std::vector<Hold> holds(const standin::Sim &sim);

    std::string source_, tower_;
    std::vector<Hold> before_;
    std::vector<std::string> lines_;
    bool ended_ = false;
};

} // namespace sim

#endif

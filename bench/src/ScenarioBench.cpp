// Scenario files: the default launch-and-catch saved by the host (each vessel's lines, the
// tower's through its own callback) and read back into a fresh world.
#include "BenchWorld.h"
#include "Probe.h"

#include <stdexcept>

namespace bench
{
namespace
{

// A load makes some 140,000 allocations, each looked up the call stack in a probe: one is
// enough.
constexpr long kLoadsProbed = 1;

std::string savedScenario()
{
    return simRoot() + "/Scenarios/bench-saved.scn";
}

void require(bool ok, const std::string &error)
{
    if (!ok)
        throw std::runtime_error(error);
}

// The tower holding the launcher and venting: its every line is written.
void BM_ScenarioSave(benchmark::State &state)
{
    TowerWorld &w = towerWorld(Duty::Venting, 0);
    std::string error;
    auto save = [&] { require(w.sim().saveScenario(savedScenario(), &error), error); };
    timeAndProbe(state, "ScenarioSave", Allocations::Allowed, save);
}

// Loading replaces the world: the tower is made, set up and given its saved lines.
void BM_ScenarioLoad(benchmark::State &state)
{
    TowerWorld &w = towerWorld(Duty::Venting, 0);
    std::string error;
    require(w.sim().saveScenario(savedScenario(), &error), error);
    standin::Sim sim(simRoot());
    auto load = [&] { require(sim.loadScenario(savedScenario(), &error), error); };
    timeAndProbe(state, "ScenarioLoad", Allocations::Allowed, load, kLoadsProbed);
}

} // namespace

BENCHMARK(BM_ScenarioSave);
BENCHMARK(BM_ScenarioLoad);

} // namespace bench

// The host's class file reader: any Config/Vessels/Fuzzed.cfg, for a vessel standing on the
// planet, one in flight and one on the tower's mount. A class the host takes must give
// vessels of finite numbers that fly and save.
#include "FuzzWorld.h"

namespace
{
const char scenario[] =
    "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60676.93\nEND_ENVIRONMENT\n"
    "BEGIN_SHIPS\n"
    "Tower:vardon\n  STATUS Landed Earth\n  POS 24.5 18.25\n  HEADING 0.00\nEND\n"
    "Standing:Fuzzed\n  STATUS Landed Earth\n  POS 24.501 18.25\n  HEADING 90\nEND\n"
    "Flying:Fuzzed\n  STATUS Orbiting Earth\n  RPOS -1128981.08 1995264.66 5944543.68\n"
    "  RVEL -433.56 0 -82.34\n  AROT -18.55 -10.21 -138.40\n  THLEVEL 0:1\nEND\n"
    "Mounted:Fuzzed\n  STATUS Landed Earth\n  POS 24.5 18.25\n  HEADING 0.00\n  THLEVEL 0:1\n"
    "  ATTACHED 0:0,Tower\nEND\n"
    "END_SHIPS\n";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::newWorld();
    standin::Sim &sim = *world;
    fuzz::writeFile("Config/Vessels/Fuzzed.cfg", data, size);
    // The mounted vessel needs a parent point; without one the file is refused, so try the
    // two that stand on their own too.
    if (!fuzz::loadScenarioText(sim, scenario)) {
        std::string loose = scenario;
        loose.erase(loose.find("Mounted:"), loose.find("END_SHIPS") - loose.find("Mounted:"));
        if (!fuzz::loadScenarioText(sim, loose))
            return 0;
    }
    fuzz::stepAndCheck(sim);
    fuzz::require(sim.saveScenario(fuzz::simRoot() + "/Scenarios/saved.scn"),
                  "the world cannot be saved");
    return 0;
}

// The host's scenario reader: any file. One it takes must give a world of finite numbers
// that flies and saves.
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::newWorld();
    standin::Sim &sim = *world;
    const std::string path = fuzz::writeFile("Scenarios/fuzz.scn", data, size);
    if (!sim.loadScenario(path))
        return 0;
    fuzz::stepAndCheck(sim);
    fuzz::require(sim.saveScenario(fuzz::simRoot() + "/Scenarios/saved.scn"),
                  "the world cannot be saved");
    return 0;
}

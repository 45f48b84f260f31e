// The tower's scenario block: every line of the input goes into the tower's block of a
// scenario the host loads, so each reaches clbkLoadStateEx. The world that results must hold
// only finite numbers and fly. Saved and loaded again, the tower writes the same lines of its
// own; the host's lines may round once (a heading to two decimals), so the whole file is the
// same from the second save on.
#include "FuzzWorld.h"

#include <fstream>
#include <sstream>

namespace
{
std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The input's lines, each indented as a block line.
std::string blockLines(const uint8_t *data, size_t size)
{
    std::string lines = "  ";
    for (size_t i = 0; i < size; ++i) {
        lines += static_cast<char>(data[i]);
        if (data[i] == '\n')
            lines += "  ";
    }
    return lines;
}

// The tower's own lines of a saved scenario, in order.
std::string towerOwnLines(const std::string &scenario)
{
    static const char *const keys[] = {"ARMSTS", "ARMPRC", "PRMS", "CLAW", "PSTN", "STTS", "TRGT"};
    std::istringstream in(scenario.substr(scenario.find("Tower:vardon\n")));
    std::string own, line;
    while (std::getline(in, line) && line != "END") {
        const std::string key = line.substr(0, line.find(' ', line.find_first_not_of(' ')));
        for (const char *k : keys)
            if (key == std::string("  ") + k)
                own += line + "\n";
    }
    return own;
}

std::string saveAndReload(standin::Sim &sim, int round)
{
    const std::string path = fuzz::simRoot() + "/Scenarios/saved-" + std::to_string(round) + ".scn";
    fuzz::require(sim.saveScenario(path), "the world cannot be saved");
    std::string error;
    fuzz::require(sim.loadScenario(path, &error), "a saved scenario does not load", error);
    fuzz::checkWorld(sim);
    return readAll(path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::newWorld();
    standin::Sim &sim = *world;
    if (!fuzz::loadScenarioText(sim, fuzz::towerScenario(blockLines(data, size))))
        return 0;
    fuzz::stepAndCheck(sim);

    const std::string first = saveAndReload(sim, 1);
    const std::string second = saveAndReload(sim, 2);
    fuzz::require(!towerOwnLines(first).empty(), "the tower saved none of its lines");
    fuzz::require(towerOwnLines(first) == towerOwnLines(second),
                  "the tower's lines change when saved again", towerOwnLines(second));
    fuzz::require(saveAndReload(sim, 3) == second, "a saved scenario changes when saved again");
    return 0;
}

// The tower's scenario block: every line of the input goes into the tower's block of a
// scenario the host loads, so each reaches clbkLoadStateEx. The world that results must hold
// only finite numbers, fly, and save a file that loads back and saves the same again.
#include "FuzzWorld.h"

#include <fstream>
#include <sstream>

namespace
{
std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The input's lines, each indented as a block line.
std::string BlockLines(const uint8_t *data, size_t size)
{
    std::string lines = "  ";
    for (size_t i = 0; i < size; ++i) {
        lines += static_cast<char>(data[i]);
        if (data[i] == '\n')
            lines += "  ";
    }
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::NewWorld();
    standin::Sim &sim = *world;
    if (!fuzz::LoadScenarioText(sim, fuzz::TowerScenario(BlockLines(data, size))))
        return 0;
    fuzz::StepAndCheck(sim);

    // What the tower saves, the host reads back, and saving that again changes nothing.
    const std::string first = fuzz::Root() + "/Scenarios/saved-1.scn";
    const std::string second = fuzz::Root() + "/Scenarios/saved-2.scn";
    fuzz::Require(sim.saveScenario(first), "the world cannot be saved");
    std::string error;
    fuzz::Require(sim.loadScenario(first, &error), "a saved scenario does not load", error);
    fuzz::CheckWorld(sim);
    fuzz::Require(sim.saveScenario(second), "the reloaded world cannot be saved");
    fuzz::Require(ReadAll(first) == ReadAll(second), "saving a reloaded scenario changes it");
    return 0;
}

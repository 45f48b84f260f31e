// vardon-place over any scenario file: the returner's grapple point placed over the tower's
// catch point, at the file's date or carried to another. A file it writes loads in the host
// and flies with finite numbers; a refusal names the file or the option.
#include "FuzzWorld.h"
#include "Placement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The tool makes worlds of its own: the first world made here pins the tower module, whose
    // coverage counters the fuzzer reads, for the process's life.
    fuzz::newWorld();
    const std::string path = fuzz::writeFile("Scenarios/fuzz.scn", data, size);
    place::Request r;
    r.root = fuzz::simRoot();
    r.scenario = path;
    // Half the inputs are carried to another date as well.
    r.redate = size > 0 && data[0] % 2 == 1;
    r.mjd = 60000.25;
    place::Placement p;
    p.vessel = "Returner";
    p.frame = place::FrameKind::Catch;
    p.point = "ARM";
    p.state.pos = _V(0, 300, 6);
    p.state.vel = _V(0, -10, 0);
    r.placements.push_back(p);
    std::string out, error;
    if (!place::runRequest(r, out, error)) {
        fuzz::require(!error.empty() &&
                          (error.find(path) != std::string::npos || error.rfind("--", 0) == 0),
                      "a refusal names neither the file nor the option", error);
        return 0;
    }
    const auto world = fuzz::newWorld();
    fuzz::require(fuzz::loadScenarioText(*world, out, "placed.scn"),
                  "the host refuses a file the tool wrote", out);
    fuzz::stepAndCheck(*world);
    return 0;
}

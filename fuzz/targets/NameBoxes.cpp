// The tower's two name boxes: opened by their keys, confirmed with any text (the host hands
// at most 255 characters to the callback, as the simulator's box does), dismissed, between
// steps of the world. The launcher stands beside the tower, free to be put on the mount.
#include "FuzzWorld.h"

#include "standin/Controls.h"

namespace
{
constexpr size_t kLongestText = 300;
constexpr double kStep_s = 0.1;

enum Event : uint8_t { OpenTargetBox, OpenLauncherBox, Confirm, Dismiss, StepWorld, EventKinds };
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::newWorld();
    standin::Sim &sim = *world;
    fuzz::require(fuzz::loadScenarioText(sim, fuzz::towerScenario("", false)),
                  "the base scenario does not load");
    fuzz::Input in(data, size);
    while (!in.empty()) {
        switch (in.nextByte() % EventKinds) {
        case OpenTargetBox:
            standin::tapKey(sim, OAPI_KEY_P);
            break;
        case OpenLauncherBox:
            standin::tapKey(sim, OAPI_KEY_N);
            break;
        case Confirm:
            standin::confirmInputBox(sim, in.nextText(kLongestText));
            break;
        case Dismiss:
            standin::dismissInputBox(sim);
            break;
        case StepWorld:
            sim.step(kStep_s);
            fuzz::checkWorld(sim);
            break;
        }
    }
    fuzz::stepAndCheck(sim);
    return 0;
}

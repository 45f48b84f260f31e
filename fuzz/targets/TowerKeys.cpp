// The tower's key handler: buffered keys with any code, press flag and keyboard state, the
// target-name message with any text, and keys typed through the host's keyboard, between
// steps of the world.
#include "FuzzWorld.h"

#include "VesselAPI.h"
#include "module/vardon.h"
#include "standin/Controls.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr size_t kKeyStateSize = 256;
// The longest message text tried: past the tower's 256-character name buffer.
constexpr size_t kLongestMessage = 600;
constexpr size_t kLongestBoxText = 300;
// Held keys set in one keyboard state, at most.
constexpr int kMostHeldKeys = 8;
// Step lengths a byte picks from, seconds.
constexpr double kStepUnit_s = 0.05;

enum Event : uint8_t { BufferedKey, NameMessage, TypedKey, StepWorld, ConfirmBox, EventKinds };

void sendKey(VESSEL &tower, fuzz::Input &in)
{
    const DWORD key = in.nextWord();
    const bool down = in.nextByte() & 1;
    const int held = in.nextByte() % (kMostHeldKeys + 1);
    if (in.nextByte() & 1) {
        tower.SendBufferedKey(key, down, nullptr);
        return;
    }
    std::vector<char> kstate(kKeyStateSize, 0);
    for (int i = 0; i < held; ++i) {
        const uint8_t at = in.nextByte();
        kstate[at] = static_cast<char>(in.nextByte());
    }
    tower.SendBufferedKey(key, down, kstate.data());
}

void sendMessage(VESSEL &tower, fuzz::Input &in)
{
    const bool down = in.nextByte() & 1;
    const std::string text = in.nextText(kLongestMessage);
    // Exactly as long as the text, so that reading past its end is caught.
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    tower.SendBufferedKey(TARGET_NAME_KEY, down, buffer.get());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto world = fuzz::newWorld();
    standin::Sim &sim = *world;
    fuzz::require(fuzz::loadScenarioText(sim, fuzz::towerScenario()),
                  "the base scenario does not load");
    fuzz::Input in(data, size);
    while (!in.empty()) {
        VESSEL *tower = sim.vesselInterface(sim.vesselByName("Tower"));
        if (!tower)
            break;
        switch (in.nextByte() % EventKinds) {
        case BufferedKey:
            sendKey(*tower, in);
            break;
        case NameMessage:
            sendMessage(*tower, in);
            break;
        case TypedKey: {
            const DWORD key = in.nextByte();
            standin::tapKey(sim, key, in.nextByte());
            break;
        }
        case StepWorld:
            sim.step(kStepUnit_s * (1 + in.nextByte() % 40));
            fuzz::checkWorld(sim);
            break;
        case ConfirmBox:
            standin::confirmInputBox(sim, in.nextText(kLongestBoxText));
            break;
        }
    }
    fuzz::stepAndCheck(sim);
    return 0;
}

// What the pilot's hands and eyes cost: a key press handled by the tower, and a HUD redraw
// with the tower's help lines.
#include "BenchWorld.h"
#include "Probe.h"

#include "DrawAPI.h"
#include "standin/Controls.h"

namespace bench
{
namespace
{

// The keyboard state the host hands over: 256 keys, bit 0x80 for a held one.
constexpr int kKeyCount = 256;
constexpr char kHeld = char(0x80);
// A HUD as the simulator's default window shows it, pixels.
constexpr int kHudWidth_px = 1024;
constexpr int kHudHeight_px = 768;
// Lines of the field of view over the HUD height, as the host's paint spec scales them.
constexpr double kHudScale_per_px = 1.0 / 40.0;

// Key K: the floodlights' switch. Each press flips it, so pressing it again and again is
// a steady state.
void BM_KeyPress(benchmark::State &state)
{
    TowerWorld &w = towerWorld(Duty::Idle, 0);
    char kstate[kKeyCount] = {};
    kstate[OAPI_KEY_K] = kHeld;
    VESSEL2 &tower = w.callbacks();
    auto press = [&] {
        benchmark::DoNotOptimize(tower.clbkConsumeBufferedKey(OAPI_KEY_K, true, kstate));
    };
    timeAndProbe(state, "KeyPress", Allocations::None, press);
}

HUDPAINTSPEC paintSpec()
{
    HUDPAINTSPEC s{};
    s.W = kHudWidth_px;
    s.H = kHudHeight_px;
    s.CX = kHudWidth_px / 2;
    s.CY = kHudHeight_px / 2;
    s.Scale = kHudHeight_px * kHudScale_per_px;
    s.Markersize = kHudHeight_px / 64;
    return s;
}

// The tower's HUD callback alone, drawing onto a surface that keeps nothing, as the
// simulator's graphics would.
void BM_HudDraw(benchmark::State &state)
{
    TowerWorld &w = towerWorld(Duty::Idle, 0);
    const HUDPAINTSPEC spec = paintSpec();
    oapi::Sketchpad surface(nullptr);
    VESSEL3 &tower = static_cast<VESSEL3 &>(w.callbacks());
    auto draw = [&] { benchmark::DoNotOptimize(tower.clbkDrawHUD(HUD_SURFACE, &spec, &surface)); };
    timeAndProbe(state, "HudDraw", Allocations::None, draw);
}

// The same redraw through the host, whose recording surface keeps every text it is given.
void BM_HudDrawThroughHost(benchmark::State &state)
{
    TowerWorld &w = towerWorld(Duty::Idle, 0);
    auto draw = [&] {
        benchmark::DoNotOptimize(
            standin::drawHUD(w.sim(), kHudWidth_px, kHudHeight_px, HUD_SURFACE));
    };
    timeAndProbe(state, "HudDrawThroughHost", Allocations::Allowed, draw);
}

} // namespace

BENCHMARK(BM_KeyPress);
BENCHMARK(BM_HudDraw);
BENCHMARK(BM_HudDrawThroughHost);

} // namespace bench

// A HUD redraw for the focus vessel on a recording surface.
#include "standin/Controls.h"

#include "VesselAPI.h"
#include "hud/RecordingSketchpad.h"
#include "hud/StandardHud.h"
#include "presentation/Lookup.h"

namespace standin
{
namespace
{

// The forward view the HUD is drawn over.
constexpr double kFieldOfView_deg = 40.0; // vertical
constexpr int kMarkerFraction = 20;       // marker size as a fraction of the height
constexpr short kHudDrawingVersion = 2;   // VESSEL3 and later draw their own HUD

HUDPAINTSPEC paintSpec(int width, int height)
{
    HUDPAINTSPEC s;
    s.W = width;
    s.H = height;
    s.CX = width / 2;
    s.CY = height / 2;
    s.Scale = height / kFieldOfView_deg;
    s.Markersize = height / kMarkerFraction;
    return s;
}

} // namespace

HudRecord drawHUD(Sim &sim, int width, int height, int mode)
{
    HudRecord out;
    out.spec = paintSpec(width, height);
    out.mode = mode;
    World *w = worldOf(sim);
    VesselRecord *focus = w ? record(w->focus()) : nullptr;
    if (!focus || !focus->iface || mode == HUD_NONE)
        return out;
    out.drawn = true;
    RecordingSketchpad skp(kHudColour);
    if (focus->iface->Version() >= kHudDrawingVersion) {
        out.vessel_called = true;
        out.result = static_cast<VESSEL3 *>(focus->iface)->clbkDrawHUD(mode, &out.spec, &skp);
    } else {
        RecordingSketchpad::HostDrawing mark(&skp);
        drawStandardHud(mode, out.spec, focus->name, skp);
        out.result = true;
    }
    out.texts = skp.texts();
    return out;
}

} // namespace standin

// The VESSEL3 level of the vessel classes: its constructor and the default HUD.
#include "VesselAPI.h"

#include "hud/RecordingSketchpad.h"
#include "hud/StandardHud.h"
#include "standin/Sim.h"

namespace
{
constexpr short kVessel3Version = 2;
}

VESSEL3::VESSEL3(OBJHANDLE hVessel, int fmodel) : VESSEL2(hVessel, fmodel)
{
    // Set after the VESSEL2 constructor has run, so it replaces any version set there. drawHUD
    // relies on a version of 2 or more before it casts to VESSEL3.
    version = kVessel3Version;
}

bool VESSEL3::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp)
{
    if (!hps || !skp)
        return false;
    const standin::Sim *sim = standin::Sim::active();
    const std::string name = sim ? sim->vesselName(GetHandle()) : std::string();
    // Lives until the return, so both texts are marked even when a module's own clbkDrawHUD calls
    // this default.
    standin::RecordingSketchpad::HostDrawing mark(skp);
    standin::drawStandardHud(mode, *hps, name, *skp);
    return true;
}

/*
 * Draws two texts on one line near the top edge: the mode name centred on CX and the vessel name
 * at the left margin. The colour is left as the surface has it.
 */
#include "hud/StandardHud.h"

namespace standin
{
namespace
{

struct ModeName {
    int mode;
    const char *name;
};

constexpr ModeName kModeNames[] = {
    {HUD_NONE, ""},
    {HUD_ORBIT, "Orbit"},
    {HUD_SURFACE, "Surface"},
    {HUD_DOCKING, "Docking"},
};

// Layout of the host's texts, pixels from the top-left corner.
constexpr int kMargin = 10;
constexpr int kCharWidth = 8; // for centring the mode name

void text(oapi::Sketchpad &skp, int x, int y, const std::string &s)
{
    skp.Text(x, y, s.c_str(), static_cast<int>(s.size()));
}

} // namespace

std::string hudModeName(int mode)
{
    for (const ModeName &m : kModeNames)
        if (m.mode == mode)
            return m.name;
    // An unlisted mode gets the same empty name as HUD_NONE.
    return std::string();
}

void drawStandardHud(int mode, const HUDPAINTSPEC &hps, const std::string &vessel,
                     oapi::Sketchpad &skp)
{
    const std::string name = hudModeName(mode);
    // Half the estimated width: "Orbit" has 5 characters, 5 * 8 / 2 = 20, so with CX 320 it starts
    // at x = 300.
    const int half = static_cast<int>(name.size()) * kCharWidth / 2;
    text(skp, hps.CX - half, kMargin, name);
    text(skp, kMargin, kMargin, vessel);
}

} // namespace standin

// The host's own HUD texts, drawn by the default VESSEL3::clbkDrawHUD.
#ifndef STANDIN_HUD_STANDARDHUD_H
#define STANDIN_HUD_STANDARDHUD_H

#include "DrawAPI.h"

#include <string>

namespace standin
{

// The colour every HUD text starts in (0xBBGGRR).
constexpr DWORD kHudColour = 0x00FF00;

// The name the HUD shows for a mode ("Orbit", "Surface", "Docking"; "" for none).
std::string hudModeName(int mode);

void drawStandardHud(int mode, const HUDPAINTSPEC &hps, const std::string &vessel,
                     oapi::Sketchpad &skp);

} // namespace standin

#endif

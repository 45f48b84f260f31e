// The help lines drawn over the host's HUD: one per key, some with the state they command.
#include "module/StatusCodes.h"
#include "module/vardon.h"

#include <cstdio>
#include <cstring>

namespace
{
// Scale of the layout per pixel of HUD height.
constexpr double scale_per_pixel = 0.00130208;
// A HUD flatter than this (height over width) is wide: the block moves right and up.
constexpr double wide_aspect_below = 0.7284;
// Left edge, pixels; a wide HUD adds this many steps of (16 W / 1024) pixels.
constexpr int left_edge_px = 10;
constexpr int wide_indent_steps = 10;
constexpr int wide_indent_num = 16;
constexpr int wide_indent_den = 1024;
// Upward shift of a wide HUD, in scaled pixels.
constexpr double wide_shift = -88.0;
// Line n stands at (first + spacing n) scaled pixels.
constexpr int line_top = 136;
constexpr int line_spacing = 16;
constexpr sdk::Colour text_white = 0xFFFFFF;

const char *EngagedWord(double state)
{
    return state == 0.0 ? "ENGAGED" : "DISENGAGED";
}

const char *OnWord(bool on)
{
    return on ? "ON" : "OFF";
}

const char *ClawState(const vardon &t)
{
    return EngagedWord(t.claw_proc);
}
const char *QdaState(const vardon &t)
{
    return EngagedWord(t.qda_proc);
}
const char *CatchState(const vardon &t)
{
    return OnWord(t.catch_enabled != catch_off);
}
const char *TargetName(const vardon &t)
{
    return t.catch_target;
}
const char *LightsState(const vardon &t)
{
    return OnWord(t.lights_off == switch_on);
}
const char *VentingState(const vardon &t)
{
    return OnWord(t.venting_off == switch_on);
}

struct HudLine {
    const char *label;
    // What follows the label, or null for a line of label alone.
    const char *(*state)(const vardon &tower);
};

const HudLine hud_lines[] = {
    {"J = Engage/Disengage CLAW: ", ClawState},
    {"G = Engage/Disengage QDA: ", QdaState},
    {"B = Enable Catch: ", CatchState},
    {"P = Enter Catch Tgt.Name: ", TargetName},
    {"K = Night Lights On/Off: ", LightsState},
    {"V = LOX Venting On/Off: ", VentingState},
    {"N = Open Launcher Attachment Dialogue Box", nullptr},
    {"1/2 = Lower/Raise/Pause Catch Arms", nullptr},
    {"3/4 = Open/Close/Pause Catch Arms", nullptr},
    {"5/6/7 = Slew Right/Left/Centre Catch Arms", nullptr},
};
} // namespace

bool vardon::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp)
{
    VESSEL3::clbkDrawHUD(mode, hps, skp);

    const double scale = hps->H * scale_per_pixel;
    int x = left_edge_px;
    int dy = 0;
    if (static_cast<double>(hps->H) / hps->W < wide_aspect_below) {
        x += wide_indent_steps * (wide_indent_num * hps->W / wide_indent_den);
        dy = static_cast<int>(wide_shift * scale);
    }

    char text[VARDON_TEXT_SIZE];
    int n = 1;
    skp->SetTextColor(text_white);
    for (const HudLine &line : hud_lines) {
        const int y = static_cast<int>((line_top + line_spacing * n) * scale) + dy;
        // A long target name is cut to the buffer.
        std::snprintf(text, sizeof text, "%s%s", line.label, line.state ? line.state(*this) : "");
        skp->Text(x, y, text, static_cast<int>(std::strlen(text)));
        ++n;
    }
    return true;
}

// The pilot's side of the stand-in simulator: keys, input boxes, HUD redraws and the
// graphics-client libraries present in the process.
// A module never includes this; tests, the runner and tools do.
#ifndef STANDIN_CONTROLS_H
#define STANDIN_CONTROLS_H

#include "../OrbiterAPI.h"
#include "Sim.h"

#include <string>
#include <vector>

namespace standin
{

// ---- Keyboard ----

// Modifier keys held during a key event (bits, combine with |).
enum KeyModifier : unsigned {
    MOD_NONE = 0,
    MOD_LSHIFT = 1u << 0,
    MOD_RSHIFT = 1u << 1,
    MOD_LCONTROL = 1u << 2,
    MOD_RCONTROL = 1u << 3,
    MOD_LALT = 1u << 4,
    MOD_RALT = 1u << 5,
};

// What pressKey and releaseKey return when no vessel received the key: there is no focus
// vessel (the host handles the key), or an input box is open (the box takes it, nobody else
// hears it). Otherwise they return the vessel's clbkConsumeBufferedKey result.
constexpr int KEY_NOT_DELIVERED = -1;

// A key event goes to the focus vessel at once, with a 256-byte keyboard state in which
// every held key (pressed and not yet released, the event's own key on a press, and the
// given modifiers) has bit 0x80. A key the vessel does not consume (result 0) goes to the
// host's own handling, which records it.
OAPIFUNC int pressKey(Sim &sim, DWORD key, unsigned modifiers = MOD_NONE);
OAPIFUNC int releaseKey(Sim &sim, DWORD key, unsigned modifiers = MOD_NONE);
// Press then release; returns the result of the press.
OAPIFUNC int tapKey(Sim &sim, DWORD key, unsigned modifiers = MOD_NONE);

struct HostKey {
    DWORD key;
    bool down;
    unsigned modifiers;
};
// Keys that reached the host's own handling because no vessel consumed them, oldest first.
OAPIFUNC std::vector<HostKey> unconsumedKeys(const Sim &sim);
OAPIFUNC void clearUnconsumedKeys(Sim &sim);

// ---- Input box ----

struct InputBoxInfo {
    bool open = false;
    std::string title;
    std::string text; // the box's current text (initially the caller's buffer, copied)
    int vislen = 0;
    void *usrdata = nullptr;
    unsigned opened_count = 0; // boxes opened in this world so far
};

OAPIFUNC InputBoxInfo inputBox(const Sim &sim);
// Enter with this text (at most 255 characters reach the callback; the rest is cut off):
// runs the box's callback once; it closes the box when it returns true. Returns the
// callback's result; false when no box is open.
OAPIFUNC bool confirmInputBox(Sim &sim, const std::string &text);
// Esc: closes the box without calling back. False when no box is open.
OAPIFUNC bool dismissInputBox(Sim &sim);

// ---- HUD ----

struct HudText {
    int x = 0, y = 0;
    std::string text;
    DWORD colour = 0;  // 0xBBGGRR
    bool host = false; // drawn by the host's standard HUD, not by the vessel
};

struct HudRecord {
    HUDPAINTSPEC spec{};
    int mode = 0;
    bool drawn = false;         // a HUD mode and a focus vessel to draw for
    bool vessel_called = false; // the vessel's clbkDrawHUD ran (VESSEL3 and later)
    bool result = false;        // what clbkDrawHUD returned (true for the standard HUD)
    std::vector<HudText> texts;
};

// One HUD redraw of a W x H surface in the given mode (HUD_ORBIT ...) for the focus vessel.
OAPIFUNC HudRecord drawHUD(Sim &sim, int width, int height, int mode);

// ---- Graphics clients ----

// Loads a library into the process by path, as a graphics client the simulator was started
// with; a module finds it by its file name through the platform's loader. Call before the
// scenario starts. False with error set when it cannot be loaded.
OAPIFUNC bool loadGraphicsClient(const std::string &path, std::string *error = nullptr);
// Unloads every client loaded above.
OAPIFUNC void unloadGraphicsClients();

} // namespace standin

#endif

// A pilot script: timed actions against the host, one a line.
//
//   TIME ACTION [ARGUMENTS]      TIME in seconds of simulation time, or +SECONDS after
//                                the line before; '#' starts a comment.
//   key [MOD+]...KEY             press a key with modifiers held (Shift+1, Ctrl+B)
//   confirm [TEXT]               confirm the open input box with TEXT ("..." keeps blanks)
//   dismiss                      close the open input box without confirming it
//   throttle VESSEL LEVEL [over SECONDS]
//                                set a main engine's throttle (0..1), at once or ramped
//   warp FACTOR                  time acceleration
//   save FILE                    save the scenario as the host writes it
//   hud WIDTHxHEIGHT [MODE]      draw the focus vessel's HUD at that size; kept for the report
//   focus VESSEL                 give the input focus to a vessel
//   guide VESSEL SPEED HEIGHT    fly a vessel down on its main engine (see pilot/Guidance.h)
//   end                          the run ends here
#ifndef SIM_SCRIPT_SCRIPT_H
#define SIM_SCRIPT_SCRIPT_H

#include "OrbiterAPI.h"

#include <string>
#include <vector>

namespace sim
{

enum class ActionKind { Key, Confirm, Dismiss, Throttle, Warp, Save, Hud, Focus, Guide, End };

struct Action {
    int line = 0;
    double t = 0;
    ActionKind kind = ActionKind::End;
    // The line as written after its time, for the event log: "key N".
    std::string source;
    // Confirm: the text; Save: the file; Throttle, Focus, Guide: the vessel.
    std::string text;
    // Key: the key and the modifiers held with it.
    DWORD key = 0;
    std::vector<DWORD> held;
    // Throttle: level, ramp seconds; Warp: factor; Guide: speed m/s, height m;
    // Hud: width, height.
    double a = 0, b = 0;
    // Hud: the HUD mode.
    int mode = 0;
};

struct Script {
    // The file name used in messages.
    std::string file;
    std::vector<Action> actions;
    // Time of the first "end" action, negative when there is none.
    double end = -1;
};

// Reads a script from text; on failure error reads "FILE:LINE: what is wrong".
bool parseScript(const std::string &text, const std::string &file, Script &out, std::string &error);
bool loadScript(const std::string &path, Script &out, std::string &error);

// "FILE:LINE: message", the form of every message about a script line.
std::string lineMessage(const std::string &file, int line, const std::string &message);

} // namespace sim

#endif

// Names of keys and modifiers in pilot scripts ("N", "F1", "Shift"), as host key codes.
#ifndef SIM_SCRIPT_KEYNAMES_H
#define SIM_SCRIPT_KEYNAMES_H

#include "OrbiterAPI.h"

#include <string>

namespace sim
{

// A key name (any letter case) or a code written 0xNN; false when it is neither.
bool keyCode(const std::string &name, DWORD &code);
// A modifier name: Shift, LShift, RShift, Ctrl, LCtrl, RCtrl, Alt, LAlt, RAlt.
bool modifierCode(const std::string &name, DWORD &code);

} // namespace sim

#endif

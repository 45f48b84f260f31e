/*
 * Turns the key and modifier words of a pilot script into host key codes. keyCode takes a single
 * letter or digit, a hexadecimal code or a longer name, in that order of trial, while modifierCode
 * goes straight to its own table. Both report failure by returning false and leave the caller's
 * code as it was. The tables are constant and no state is kept between calls, so the order of
 * calls does not matter.
 */
#include "script/KeyNames.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace sim
{

namespace
{

// A row's name must be in capitals: lookUp raises the case of the word it is given, not of the
// table.
struct Named {
    const char *name;
    DWORD code;
};

// Letters and digits are found by their own characters; these are the rest.
const Named kKeys[] = {
    {"ESC", OAPI_KEY_ESCAPE},
    {"ESCAPE", OAPI_KEY_ESCAPE},
    {"MINUS", OAPI_KEY_MINUS},
    {"EQUALS", OAPI_KEY_EQUALS},
    {"BACK", OAPI_KEY_BACK},
    {"BACKSPACE", OAPI_KEY_BACK},
    {"TAB", OAPI_KEY_TAB},
    {"LBRACKET", OAPI_KEY_LBRACKET},
    {"RBRACKET", OAPI_KEY_RBRACKET},
    {"RETURN", OAPI_KEY_RETURN},
    {"ENTER", OAPI_KEY_RETURN},
    {"SEMICOLON", OAPI_KEY_SEMICOLON},
    {"APOSTROPHE", OAPI_KEY_APOSTROPHE},
    {"GRAVE", OAPI_KEY_GRAVE},
    {"BACKSLASH", OAPI_KEY_BACKSLASH},
    {"COMMA", OAPI_KEY_COMMA},
    {"PERIOD", OAPI_KEY_PERIOD},
    {"SLASH", OAPI_KEY_SLASH},
    {"SPACE", OAPI_KEY_SPACE},
    {"F1", OAPI_KEY_F1},
    {"F2", OAPI_KEY_F2},
    {"F3", OAPI_KEY_F3},
    {"F4", OAPI_KEY_F4},
    {"F5", OAPI_KEY_F5},
    {"F6", OAPI_KEY_F6},
    {"F7", OAPI_KEY_F7},
    {"F8", OAPI_KEY_F8},
    {"F9", OAPI_KEY_F9},
    {"F10", OAPI_KEY_F10},
    {"F11", OAPI_KEY_F11},
    {"F12", OAPI_KEY_F12},
    {"NUMPAD0", OAPI_KEY_NUMPAD0},
    {"NUMPAD1", OAPI_KEY_NUMPAD1},
    {"NUMPAD2", OAPI_KEY_NUMPAD2},
    {"NUMPAD3", OAPI_KEY_NUMPAD3},
    {"NUMPAD4", OAPI_KEY_NUMPAD4},
    {"NUMPAD5", OAPI_KEY_NUMPAD5},
    {"NUMPAD6", OAPI_KEY_NUMPAD6},
    {"NUMPAD7", OAPI_KEY_NUMPAD7},
    {"NUMPAD8", OAPI_KEY_NUMPAD8},
    {"NUMPAD9", OAPI_KEY_NUMPAD9},
    {"NUMPADENTER", OAPI_KEY_NUMPADENTER},
    {"ADD", OAPI_KEY_ADD},
    {"SUBTRACT", OAPI_KEY_SUBTRACT},
    {"MULTIPLY", OAPI_KEY_MULTIPLY},
    {"DIVIDE", OAPI_KEY_DIVIDE},
    {"DECIMAL", OAPI_KEY_DECIMAL},
    {"HOME", OAPI_KEY_HOME},
    {"END", OAPI_KEY_END},
    {"UP", OAPI_KEY_UP},
    {"DOWN", OAPI_KEY_DOWN},
    {"LEFT", OAPI_KEY_LEFT},
    {"RIGHT", OAPI_KEY_RIGHT},
    {"PRIOR", OAPI_KEY_PRIOR},
    {"PGUP", OAPI_KEY_PRIOR},
    {"NEXT", OAPI_KEY_NEXT},
    {"PGDN", OAPI_KEY_NEXT},
    {"INSERT", OAPI_KEY_INSERT},
    {"DELETE", OAPI_KEY_DELETE},
};

// A modifier without a side stands for the left key, so "Shift" and "LShift" give the same code.
const Named kModifiers[] = {
    {"SHIFT", OAPI_KEY_LSHIFT},  {"LSHIFT", OAPI_KEY_LSHIFT},  {"RSHIFT", OAPI_KEY_RSHIFT},
    {"CTRL", OAPI_KEY_LCONTROL}, {"LCTRL", OAPI_KEY_LCONTROL}, {"RCTRL", OAPI_KEY_RCONTROL},
    {"ALT", OAPI_KEY_LALT},      {"LALT", OAPI_KEY_LALT},      {"RALT", OAPI_KEY_RALT},
};

// The letters and digits in the order of their keyboard rows, with their codes.
const char kRowKeys[] = "1234567890QWERTYUIOPASDFGHJKLZXCVBNM";
// Runs parallel to kRowKeys, so '0' stands after '9' here too, at index 9.
const DWORD kRowCodes[] = {OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3, OAPI_KEY_4, OAPI_KEY_5, OAPI_KEY_6,
                           OAPI_KEY_7, OAPI_KEY_8, OAPI_KEY_9, OAPI_KEY_0, OAPI_KEY_Q, OAPI_KEY_W,
                           OAPI_KEY_E, OAPI_KEY_R, OAPI_KEY_T, OAPI_KEY_Y, OAPI_KEY_U, OAPI_KEY_I,
                           OAPI_KEY_O, OAPI_KEY_P, OAPI_KEY_A, OAPI_KEY_S, OAPI_KEY_D, OAPI_KEY_F,
                           OAPI_KEY_G, OAPI_KEY_H, OAPI_KEY_J, OAPI_KEY_K, OAPI_KEY_L, OAPI_KEY_Z,
                           OAPI_KEY_X, OAPI_KEY_C, OAPI_KEY_V, OAPI_KEY_B, OAPI_KEY_N, OAPI_KEY_M};
// The minus 1 leaves out the string's closing NUL. This checks the count alone; two codes swapped
// would still compile.
static_assert(sizeof kRowCodes / sizeof kRowCodes[0] == sizeof kRowKeys - 1,
              "one code per row key");

// Key codes of the host's 256-byte keyboard state.
const unsigned long kHighestCode = 0xFF;

std::string upper(const std::string &s)
{
    std::string u = s;
    for (char &c : u) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char may hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return u;
}

template <std::size_t N> bool lookUp(const Named (&table)[N], const std::string &name, DWORD &code)
{
    const std::string u = upper(name);
    for (const Named &n : table) {
        if (u == n.name) {
            code = n.code;
            return true;
        }
    }
    return false;
}

} // namespace

bool keyCode(const std::string &name, DWORD &code)
{
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // strchr also matches the closing NUL, so a NUL character would give index 36, one past
        // the end of kRowCodes.
        const char *at = c ? std::strchr(kRowKeys, c) : nullptr;
        if (at) {
            // 'q' becomes 'Q', found at index 10, which holds OAPI_KEY_Q.
            code = kRowCodes[at - kRowKeys];
            return true;
        }
        // Single characters don't go on to the table: "-" is refused, and that key is written
        // MINUS.
        return false;
    }
    if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char *end = nullptr;
        const unsigned long v = std::strtoul(name.c_str() + 2, &end, 16);
        // "0x1F" gives 31. "0x1G" stops at the G and "0x100" is 256, so both are refused; a number
        // too long for strtoul comes back as its maximum and fails the range check.
        if (*end != '\0' || v > kHighestCode) {
            return false;
        }
        code = static_cast<DWORD>(v);
        return true;
    }
    return lookUp(kKeys, name, code);
}

bool modifierCode(const std::string &name, DWORD &code)
{
    return lookUp(kModifiers, name, code);
}

} // namespace sim

/*
 * Tracks the held keys and routes key events. event() updates the held keys, offers the key to the
 * vessel with a state built for that event, and records it for the host when there is no vessel or
 * the vessel returns 0. typed() alone keeps the held keys right while an input box takes the
 * typing.
 */
#include "input/Keyboard.h"

#include "VesselAPI.h"

#include <cstring>

namespace standin
{
namespace
{

struct ModifierKey {
    unsigned bit;
    DWORD key;
};

constexpr ModifierKey kModifierKeys[] = {
    {MOD_LSHIFT, OAPI_KEY_LSHIFT},     {MOD_RSHIFT, OAPI_KEY_RSHIFT},
    {MOD_LCONTROL, OAPI_KEY_LCONTROL}, {MOD_RCONTROL, OAPI_KEY_RCONTROL},
    {MOD_LALT, OAPI_KEY_LALT},         {MOD_RALT, OAPI_KEY_RALT},
};

} // namespace

void Keyboard::fillState(unsigned modifiers, char *state) const
{
    std::memset(state, 0, kKeyStateSize);
    for (std::size_t k = 0; k < kKeyStateSize; ++k)
        if (held_[k])
            state[k] = kKeyHeld;
    // Modifiers are added to this state only; held_ is not touched, so they do not carry over to
    // the next event.
    for (const ModifierKey &m : kModifierKeys)
        if (modifiers & m.bit)
            state[m.key] = kKeyHeld;
}

void Keyboard::typed(DWORD key, bool down)
{
    // Codes from 256 up have no bit in held_, whose operator[] does not check its range. event()
    // still delivers them.
    if (key < kKeyStateSize)
        held_[key] = down;
}

void Keyboard::toHost(DWORD key, bool down, unsigned modifiers)
{
    unconsumed_.push_back(HostKey{key, down, modifiers});
}

int Keyboard::event(VESSEL2 *vessel, DWORD key, bool down, unsigned modifiers)
{
    // Must come before fillState, so that a key being pressed already reads as held in the state
    // the vessel gets.
    typed(key, down);
    if (!vessel) {
        toHost(key, down, modifiers);
        return KEY_NOT_DELIVERED;
    }
    char state[kKeyStateSize];
    fillState(modifiers, state);
    const int result = vessel->clbkConsumeBufferedKey(key, down, state);
    if (result == 0)
        toHost(key, down, modifiers);
    return result;
}

} // namespace standin

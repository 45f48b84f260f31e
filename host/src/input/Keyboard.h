// The keyboard as the host sees it: which keys are held, and the keys that reached the
// host's own handling because no vessel consumed them.
#ifndef STANDIN_INPUT_KEYBOARD_H
#define STANDIN_INPUT_KEYBOARD_H

#include "standin/Controls.h"

#include <bitset>
#include <vector>

class VESSEL2;

namespace standin
{

constexpr std::size_t kKeyStateSize = 256; // bytes of a keyboard state
constexpr char kKeyHeld = static_cast<char>(0x80);

class Keyboard
{
public:
    // Updates the held keys and hands the event to the vessel; a key that no vessel
    // consumes (or that finds none) is recorded for the host.
    int event(VESSEL2 *vessel, DWORD key, bool down, unsigned modifiers);
    // A key typed into the open input box: held or released, and nothing more.
    void typed(DWORD key, bool down);
    // A key that reached the host's own handling.
    void toHost(DWORD key, bool down, unsigned modifiers);

    const std::vector<HostKey> &unconsumed() const { return unconsumed_; }
    void clearUnconsumed() { unconsumed_.clear(); }

private:
    // The 256-byte state: held keys and the given modifiers have bit 0x80.
    void fillState(unsigned modifiers, char *state) const;

    std::bitset<kKeyStateSize> held_;
    std::vector<HostKey> unconsumed_;
};

} // namespace standin

#endif

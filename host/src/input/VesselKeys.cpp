// Keys a module sends to a vessel itself.
#include "VesselAPI.h"

#include "core/Access.h"
#include "core/World.h"
#include "input/Keyboard.h"

int VESSEL::SendBufferedKey(DWORD key, bool down, char *kstate)
{
    // Delivered at once, to this very vessel, whatever the focus. A given state is passed
    // on as it is (a module may send text through it).
    if (Version() < 1)
        return 0;
    char zero[standin::kKeyStateSize] = {};
    const int result =
        static_cast<VESSEL2 *>(this)->clbkConsumeBufferedKey(key, down, kstate ? kstate : zero);
    // What the vessel leaves goes on to the host's own handling, as a pressed key does. A sent
    // state is not read for modifiers: it may be text.
    if (result == 0)
        if (standin::World *w = standin::currentWorld())
            w->ui.keyboard.toHost(key, down, standin::MOD_NONE);
    return result;
}

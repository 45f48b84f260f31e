// Keys a module sends to a vessel itself.
#include "VesselAPI.h"

#include "input/Keyboard.h"

int VESSEL::SendBufferedKey(DWORD key, bool down, char *kstate)
{
    // Delivered at once, to this very vessel, whatever the focus. A given state is passed
    // on as it is (a module may send text through it).
    if (Version() < 1)
        return 0;
    char zero[standin::kKeyStateSize] = {};
    return static_cast<VESSEL2 *>(this)->clbkConsumeBufferedKey(key, down, kstate ? kstate : zero);
}

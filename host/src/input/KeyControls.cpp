// The driver's keyboard: key events for the focus vessel.
#include "standin/Controls.h"

#include "presentation/Lookup.h"

namespace standin
{
namespace
{

int keyEvent(Sim &sim, DWORD key, bool down, unsigned modifiers)
{
    World *w = worldOf(sim);
    if (!w)
        return KEY_NOT_DELIVERED;
    // While a box is open it takes the typing; neither vessel nor host hears the key.
    if (w->ui.box.isOpen()) {
        w->ui.keyboard.typed(key, down);
        return KEY_NOT_DELIVERED;
    }
    VesselRecord *focus = record(w->focus());
    return w->ui.keyboard.event(focus ? focus->iface2() : nullptr, key, down, modifiers);
}

} // namespace

int pressKey(Sim &sim, DWORD key, unsigned modifiers)
{
    return keyEvent(sim, key, true, modifiers);
}

int releaseKey(Sim &sim, DWORD key, unsigned modifiers)
{
    return keyEvent(sim, key, false, modifiers);
}

int tapKey(Sim &sim, DWORD key, unsigned modifiers)
{
    const int result = pressKey(sim, key, modifiers);
    releaseKey(sim, key, modifiers);
    return result;
}

std::vector<HostKey> unconsumedKeys(const Sim &sim)
{
    const World *w = worldOf(sim);
    return w ? w->ui.keyboard.unconsumed() : std::vector<HostKey>();
}

void clearUnconsumedKeys(Sim &sim)
{
    if (World *w = worldOf(sim))
        w->ui.keyboard.clearUnconsumed();
}

} // namespace standin

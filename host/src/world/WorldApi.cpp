// The oapi* functions about the world: objects, vessels, focus, time, random numbers, log.
#include "VesselAPI.h"
#include "core/Access.h"
#include "text/Text.h"

using namespace standin;

namespace
{
// Texts come from modules as C strings; read no further than any can sensibly be.
constexpr std::size_t kMaxName = 256, kMaxLogLine = 4096;
} // namespace

double oapiGetMass(OBJHANDLE hObj)
{
    World *w = currentWorld();
    if (!w)
        return 0;
    if (const Body *b = w->body(hObj))
        return b->mass;
    const VesselRecord *v = w->find(hObj);
    return v ? v->mass() : 0;
}

OBJHANDLE oapiGetObjectByName(char *name)
{
    World *w = currentWorld();
    if (!w || !name)
        return nullptr;
    const std::string n = boundedText(name, kMaxName);
    for (const Body *b : {&w->sun(), &w->planet()})
        if (equalNoCase(b->name, n))
            return b->handle;
    const VesselRecord *v = w->findByName(n);
    return v ? v->handle : nullptr;
}

DWORD oapiGetVesselCount()
{
    World *w = currentWorld();
    return w ? DWORD(w->vesselCount()) : 0;
}

OBJHANDLE oapiGetVesselByIndex(int index)
{
    World *w = currentWorld();
    if (!w || index < 0)
        return nullptr;
    return w->handleAt(std::size_t(index));
}

VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel)
{
    const VesselRecord *v = record(hVessel);
    return v ? v->iface : nullptr;
}

OBJHANDLE oapiGetFocusObject()
{
    World *w = currentWorld();
    return w ? w->focus() : nullptr;
}

bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE)
{
    // Only marked here: the world deletes it at the end of the frame. The camera target
    // argument has no meaning in a headless host.
    VesselRecord *v = record(hVessel);
    if (!v)
        return false;
    v->marked = true;
    return true;
}

double oapiGetTimeAcceleration()
{
    World *w = currentWorld();
    return w ? w->warp() : 1;
}

double oapiRand()
{
    World *w = currentWorld();
    static Random spare; // for calls made before any world exists
    return w ? w->random().uniform() : spare.uniform();
}

void oapiWriteLog(char *line)
{
    if (line)
        log(boundedText(line, kMaxLogLine));
}

// The vessel record a driver read-back or control call is about.
#ifndef STANDIN_PRESENTATION_LOOKUP_H
#define STANDIN_PRESENTATION_LOOKUP_H

#include "core/Access.h"
#include "standin/Sim.h"

namespace standin
{

// Null unless sim is the active simulation and h one of its live vessels.
inline VesselRecord *presented(const Sim &sim, OBJHANDLE h)
{
    return Sim::active() == &sim ? record(h) : nullptr;
}

// The active world of sim, or null.
inline World *worldOf(const Sim &sim)
{
    return Sim::active() == &sim ? currentWorld() : nullptr;
}

} // namespace standin

#endif

// How the host's parts reach the active world and its vessel records.
#ifndef STANDIN_CORE_ACCESS_H
#define STANDIN_CORE_ACCESS_H

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "core/World.h"
#include "vessels/VesselRecord.h"

#include <string>

namespace standin
{

namespace detail
{
// Set through CurrentWorldScope and setCurrentWorld; read inline because modules ask about
// their vessel many times a step.
extern World *current_world;
} // namespace detail

// The active world, or null when no simulation exists.
inline World *currentWorld()
{
    return detail::current_world;
}
// Null when h is not a live vessel of the active world.
inline VesselRecord *record(OBJHANDLE h)
{
    World *w = detail::current_world;
    return (w && h) ? w->find(h) : nullptr;
}
inline VesselRecord *recordOf(const VESSEL *v)
{
    return v ? record(v->GetHandle()) : nullptr;
}
// A line in "Orbiter.log" of the active world.
void log(const std::string &line);
// The same, for a line that tells of something the host could not do as asked.
void warn(const std::string &line);

} // namespace standin

#endif

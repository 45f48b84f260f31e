// The driver's camera, as far as a vessel's visual is concerned: out of view and back.
#include "standin/Visuals.h"

#include "classes/VesselFactory.h"
#include "core/World.h"
#include "presentation/Lookup.h"

namespace standin
{

bool hideVessel(Sim &sim, OBJHANDLE h)
{
    VesselRecord *v = presented(sim, h);
    return v && standin::hideVessel(*v);
}

bool showVessel(Sim &sim, OBJHANDLE h)
{
    VesselRecord *v = presented(sim, h);
    return v && standin::showVessel(*v);
}

void setStartInView(Sim &sim, bool in_view)
{
    if (World *w = worldOf(sim))
        w->start_in_view = in_view;
}

} // namespace standin

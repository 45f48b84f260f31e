// The host's own vessel object for a class without a module (or whose module failed).
#ifndef STANDIN_VESSELS_PLAINVESSEL_H
#define STANDIN_VESSELS_PLAINVESSEL_H

#include "VesselAPI.h"

namespace standin
{

class PlainVessel final : public VESSEL3
{
public:
    PlainVessel(OBJHANDLE h, int fmodel) : VESSEL3(h, fmodel) {}
};

// Makes and releases plain vessels (the same shapes as a module's ovcInit and ovcExit).
VESSEL *makePlainVessel(OBJHANDLE h, int fmodel);
void releasePlainVessel(VESSEL *v);

} // namespace standin

#endif

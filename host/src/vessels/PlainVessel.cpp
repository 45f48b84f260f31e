/*
 * Frees a plain vessel through its exact type, because VESSEL has no virtual destructor.
 */
#include "vessels/PlainVessel.h"

namespace standin
{

VESSEL *makePlainVessel(OBJHANDLE h, int fmodel)
{
    return new PlainVessel(h, fmodel);
}

void releasePlainVessel(VESSEL *v)
{
    delete static_cast<PlainVessel *>(v);
}

} // namespace standin

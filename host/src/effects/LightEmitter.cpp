// Lights start switched on, as the simulator's do.
#include "OrbiterAPI.h"

LightEmitter::LightEmitter() : active(true) {}

void LightEmitter::Activate(bool act)
{
    active = act;
}

bool LightEmitter::IsActive() const
{
    return active;
}

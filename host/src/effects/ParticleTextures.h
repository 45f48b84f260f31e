// Particle textures registered by name; one handle per name for the life of the process,
// as the graphics client keeps its textures.
#ifndef STANDIN_EFFECTS_PARTICLETEXTURES_H
#define STANDIN_EFFECTS_PARTICLETEXTURES_H

#include "OrbiterAPI.h"

namespace standin
{

// The handle for the file "<name>.dds"; null for a null name.
SURFHANDLE registerParticleTexture(const char *name);
// standin::particleTextureName (Visuals.h) turns a handle back into the file name.

} // namespace standin

#endif

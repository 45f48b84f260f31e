// Another vessel's mesh as it stands now, moved into a vessel's frame: so that a launcher on
// the mount or a booster on the arms can be drawn, or measured, with the tower.
#ifndef MESHGEN_RENDER_VESSELFRAME_H
#define MESHGEN_RENDER_VESSELFRAME_H

#include "standin/MeshFile.h"
#include "standin/Sim.h"

namespace towerrender
{

// Mesh 0 of 'vessel' in its animated pose, in the frame of 'frame'; false when 'vessel'
// shows no mesh.
bool meshInFrameOf(standin::Sim &sim, OBJHANDLE vessel, OBJHANDLE frame, standin::Mesh &out);

} // namespace towerrender

#endif

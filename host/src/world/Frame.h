// One frame of the world, in the simulator's order.
#ifndef STANDIN_WORLD_FRAME_H
#define STANDIN_WORLD_FRAME_H

namespace standin
{

class World;

// Time advances by simdt; pre-steps, the force evaluation, motion, effects sampling,
// post-steps (which see the step's start), then the deletions marked during the frame.
void runFrame(World &w, double simdt);
// Deletes every marked vessel: off its parent, its children released where they are, the
// focus moved to the nearest other vessel, its module object released.
void deleteMarked(World &w);

} // namespace standin

#endif

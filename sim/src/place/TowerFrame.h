// A frame that stands and turns with a tower, and a vessel's state in it and in the lines a
// scenario keeps of a free vessel (relative to the planet, global axes).
#ifndef PLACE_TOWERFRAME_H
#define PLACE_TOWERFRAME_H

#include "OrbiterAPI.h"

namespace place
{

// Where the frame is at the scenario's date, global coordinates.
struct Frame {
    VECTOR3 origin = {{0, 0, 0}}, origin_vel = {{0, 0, 0}}; // m, m/s
    MATRIX3 axes = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};           // frame axes to global axes
    VECTOR3 spin = {{0, 0, 0}};                             // the frame's turn, rad/s, global
    VECTOR3 planet_pos = {{0, 0, 0}}, planet_vel = {{0, 0, 0}};
};

// A vessel's point in the frame: position and velocity of the point (m, m/s), the vessel's
// axes as AROT angles in the frame's axes (radians), and its turn against the frame
// (rad/s, frame axes). A vessel at rest in the frame turns with it.
struct RelativeState {
    VECTOR3 pos = {{0, 0, 0}}, vel = {{0, 0, 0}}, att = {{0, 0, 0}}, turn = {{0, 0, 0}};
    // The turn given instead as VROT holds it (rad/s, the vessel's own axes, against the
    // stars): zero keeps it still among the stars while the tower turns away under it.
    bool own_turn = false;
    VECTOR3 vrot = {{0, 0, 0}};
};

// What RPOS, RVEL, AROT and VROT hold: the vessel's centre relative to the planet (m, m/s,
// global axes), its AROT angles (radians) and its VROT turn rate in its own axes (rad/s).
struct FreeState {
    VECTOR3 rpos = {{0, 0, 0}}, rvel = {{0, 0, 0}}, arot = {{0, 0, 0}}, vrot = {{0, 0, 0}};
};

// point: the placed point in the vessel's own axes (its origin, or an attachment point).
FreeState toFree(const Frame &f, const RelativeState &s, const VECTOR3 &point);
RelativeState toRelative(const Frame &f, const FreeState &s, const VECTOR3 &point);

} // namespace place

#endif

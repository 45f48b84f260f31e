// The driver's view of the stand-in's frames: where the planet is and how it turns at the
// world's date, and a scenario's AROT as the rotation the host makes of it. Tools that
// write scenario lines for the simulator use these, so that the host reads back what they
// meant.
#ifndef STANDIN_FRAMES_H
#define STANDIN_FRAMES_H

#include "../OrbiterAPI.h"

#include <string>

namespace standin
{

class Sim;

struct PlanetInfo {
    std::string name;
    double radius_m = 0;
    // Global position and velocity of its centre, m and m/s.
    VECTOR3 global_pos = {{0, 0, 0}}, global_vel = {{0, 0, 0}};
    // Planet-fixed axes to global axes, and its turn rate (rad/s) in global axes.
    MATRIX3 rotation = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 spin = {{0, 0, 0}};
};

OAPIFUNC void planetInfo(const Sim &sim, PlanetInfo &out);
// A vessel's turn rate, rad/s in its own axes (the planet's turn while it stands on it);
// zero for an unknown handle.
OAPIFUNC VECTOR3 vesselTurnRate(const Sim &sim, OBJHANDLE h);

// The rotation (vessel axes to reference axes) of a scenario's AROT angles, radians, and
// back; the angles the host writes for a rotation.
OAPIFUNC MATRIX3 rotationOfArot(const VECTOR3 &arot_rad);
OAPIFUNC VECTOR3 arotOfRotation(const MATRIX3 &rotation);
// A scenario's VROT (rad/s) of a turn rate in the vessel's own axes as vesselTurnRate tells
// it (whose cross product with an offset gives the offset's velocity), and back.
OAPIFUNC VECTOR3 vrotOfTurnRate(const VECTOR3 &turn);
OAPIFUNC VECTOR3 turnRateOfVrot(const VECTOR3 &vrot);

} // namespace standin

#endif

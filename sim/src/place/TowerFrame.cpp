/*
 * Converts a vessel's state between the tower's moving, turning frame and the planet-relative form
 * of the scenario. toFree and toRelative mirror each other: both work in global axes and use the
 * same lever to pass between the vessel's origin and the chosen point.
 */
#include "TowerFrame.h"

#include "standin/Frames.h"

namespace place
{

namespace
{
// The axes of b in the axes of a: a^T b.
MATRIX3 inAxesOf(const MATRIX3 &a, const MATRIX3 &b)
{
    MATRIX3 out;
    for (int c = 0; c < 3; ++c) {
        // Rows are stored one after another, so column c, one axis of b, lies at c, 3 + c and 6 +
        // c.
        const VECTOR3 col = tmul(a, _V(b.data[c], b.data[3 + c], b.data[6 + c]));
        out.data[c] = col.x;
        out.data[3 + c] = col.y;
        out.data[6 + c] = col.z;
    }
    return out;
}
} // namespace

FreeState toFree(const Frame &f, const RelativeState &s, const VECTOR3 &point)
{
    const MATRIX3 rot = mul(f.axes, standin::rotationOfArot(s.att));
    const VECTOR3 arm = mul(f.axes, s.pos); // from the frame's origin to the point
    const VECTOR3 lever = mul(rot, point);  // from the vessel's centre to the point
    // VROT is already against the stars, so the frame's spin is added only to a turn given in the
    // frame.
    const VECTOR3 turn =
        s.own_turn ? mul(rot, standin::turnRateOfVrot(s.vrot)) : f.spin + mul(f.axes, s.turn);
    const VECTOR3 point_vel = f.origin_vel + crossp(f.spin, arm) + mul(f.axes, s.vel);
    FreeState out;
    out.rpos = f.origin + arm - lever - f.planet_pos;
    // With a turn of 0.01 rad/s and a 20 m lever square to it, origin and point differ by 0.2 m/s.
    out.rvel = point_vel - crossp(turn, lever) - f.planet_vel;
    out.arot = standin::arotOfRotation(rot);
    out.vrot = standin::vrotOfTurnRate(tmul(rot, turn));
    return out;
}

RelativeState toRelative(const Frame &f, const FreeState &s, const VECTOR3 &point)
{
    const MATRIX3 rot = standin::rotationOfArot(s.arot);
    const VECTOR3 lever = mul(rot, point);
    const VECTOR3 turn = mul(rot, standin::turnRateOfVrot(s.vrot));
    const VECTOR3 arm = f.planet_pos + s.rpos + lever - f.origin;
    const VECTOR3 point_vel = f.planet_vel + s.rvel + crossp(turn, lever);
    RelativeState out;
    out.pos = tmul(f.axes, arm);
    // Taking off the spin's share leaves zero for a point that turns along with the tower.
    out.vel = tmul(f.axes, point_vel - f.origin_vel - crossp(f.spin, arm));
    out.att = standin::arotOfRotation(inAxesOf(f.axes, rot));
    out.turn = tmul(f.axes, turn - f.spin);
    return out;
}

} // namespace place

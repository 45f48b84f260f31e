// A simple descent guidance for a returning vessel, flown on its main engine through the
// host. The vessel's flight is its own business: nothing here touches the tower.
//
// The vessel falls freely until it has to brake, brakes at a steady deceleration so as to
// pass `height` metres above the reference vessel's base sinking at `speed`, then keeps
// sinking at `speed`. Its main engine pushes along its +z axis, which is taken to point
// up. The engine is cut when the vessel is attached to anything (caught).
#ifndef SIM_PILOT_GUIDANCE_H
#define SIM_PILOT_GUIDANCE_H

#include "standin/Sim.h"

namespace sim
{

class DescentGuidance
{
public:
    DescentGuidance(OBJHANDLE vessel, OBJHANDLE reference, double speed_mps, double height_m,
                    double max_thrust_N);
    OBJHANDLE vessel() const { return vessel_; }
    // Sets the throttle for the coming step; false once the guidance has finished (the
    // vessel caught or gone).
    bool steer(standin::Sim &sim);

private:
    OBJHANDLE vessel_;
    OBJHANDLE reference_;
    double speed_;
    double height_;
    double max_thrust_;
};

} // namespace sim

#endif

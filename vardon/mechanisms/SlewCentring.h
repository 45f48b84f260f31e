// One step of the slew toward its centre, shared by the slew machine and the catch routine's
// wait for a target.
#ifndef VARDON_MECHANISMS_SLEWCENTRING_H
#define VARDON_MECHANISMS_SLEWCENTRING_H

// The centred slew state: the arms point along +z.
constexpr double slew_centre = 0.5;
// The slew's speed, under its keys and under the catch routine alike, state units per second.
constexpr double slew_rate_per_s = 0.125;

// Moves pos toward the centre by travel (upward from the centre itself); true, with pos set
// to the centre, once the move has passed it.
inline bool StepSlewTowardCentre(double &pos, double travel)
{
    const bool rising = !(pos > slew_centre);
    pos += rising ? travel : -travel;
    if (rising ? pos > slew_centre : pos < slew_centre) {
        pos = slew_centre;
        return true;
    }
    return false;
}

#endif

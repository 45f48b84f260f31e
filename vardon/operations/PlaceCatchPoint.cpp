// Moves the catch attachment point with the arms, so a held vessel rides and turns with them.
#include "module/vardon.h"
#include "operations/CatchGeometry.h"

#include <cmath>
#include <initializer_list>

void vardon::PlaceCatchPoint()
{
    const VECTOR3 along = ArmDirection(slew_proc);
    const VECTOR3 pos = CatchPointAlong(along, arm_reach, carriage_proc);
    const VECTOR3 up = _V(0, 1, 0);
    // Points from the catch point back toward the arm pivot.
    const VECTOR3 toward_pivot = _V(-along.x, 0, -along.z);
    // States so large that the point would stand at infinity (only a hand-edited scenario
    // brings them) leave it, and a vessel held on it, where they were.
    for (double v : {pos.x, pos.y, pos.z, toward_pivot.x, toward_pivot.z})
        if (!std::isfinite(v))
            return;
    SetAttachmentParams(catch_attach, pos, up, toward_pivot);
}

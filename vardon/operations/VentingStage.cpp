// Liquid-oxygen venting runs while a launcher stands on the mount and the pilot allows it.
#include "module/StatusCodes.h"
#include "module/vardon.h"

namespace
{
// Above this warp factor the vents are not worth drawing.
constexpr double max_vent_time_acceleration = 10.0;
} // namespace

void vardon::VentingStage(OBJHANDLE mounted)
{
    if (venting_off == switch_on) {
        if (mounted) {
            vent_level = 1;
        } else {
            // Nothing to vent: the switch turns itself off, so a later launcher waits for
            // the pilot.
            venting_off = switch_off;
            vent_level = 0;
        }
    } else {
        vent_level = 0;
    }
    if (oapiGetTimeAcceleration() > max_vent_time_acceleration)
        vent_level = 0;
}

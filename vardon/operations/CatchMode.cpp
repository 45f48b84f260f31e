// Switching the catch mode on and off (key B). Either way a vessel left on the arms is removed,
// so a new catch starts with empty arms.
#include "module/StatusCodes.h"
#include "module/vardon.h"

namespace
{
void DeleteHeldVessel(vardon &tower)
{
    if (OBJHANDLE held = tower.GetAttachmentStatus(tower.catch_attach)) {
        oapiDeleteVessel(held);
        tower.deleted_vessel = held;
    }
}
} // namespace

void vardon::EnableCatch()
{
    DeleteHeldVessel(*this);
    // The carriage rises, the arms open, the slew centres and the QDA swings clear.
    carriage_status = actuator_moving_back;
    arms_status = actuator_moving_out;
    slew_status = slew_centring;
    qda_status = actuator_moving_out;
    catch_held = 0;
    catch_enabled = catch_on;
}

void vardon::DisableCatch()
{
    DeleteHeldVessel(*this);
    catch_enabled = catch_off;
    catch_held = 0;
}

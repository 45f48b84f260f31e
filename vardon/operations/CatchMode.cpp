// Switching the catch mode on and off (key B). Either way a vessel left on the arms is removed,
// so a new catch starts with empty arms.
#include "module/vardon.h"

namespace
{
void DeleteHeldVessel(const VESSEL &tower, ATTACHMENTHANDLE catch_attach)
{
    if (OBJHANDLE held = tower.GetAttachmentStatus(catch_attach))
        oapiDeleteVessel(held);
}

// Commands given when the catch mode starts.
constexpr int carriage_raising = 3;
constexpr int arms_opening = 1;
constexpr int slew_centring = 5;
constexpr int qda_disengaging = 1;
} // namespace

void vardon::EnableCatch()
{
    DeleteHeldVessel(*this, catch_attach);
    carriage_status = carriage_raising;
    arms_status = arms_opening;
    slew_status = slew_centring;
    qda_status = qda_disengaging;
    catch_held = 0;
    catch_enabled = 1;
}

void vardon::DisableCatch()
{
    DeleteHeldVessel(*this, catch_attach);
    catch_enabled = 0;
    catch_held = 0;
}

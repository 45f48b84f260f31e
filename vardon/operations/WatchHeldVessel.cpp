// A vessel the arms held that another parent has taken (another tower's arms, or any vessel
// the host moved it to) is no longer the tower's: the tower stops counting it as held.
#include "module/vardon.h"

void vardon::WatchHeldVessel()
{
    if (GetAttachmentStatus(catch_attach)) {
        held_on_arms = true;
        return;
    }
    // Held, once on the arms and gone from them without a release by the arms or key B. A
    // capture the host refused never stood on the arms: it still counts as held.
    if (catch_held == 1 && held_on_arms)
        catch_held = 0;
    held_on_arms = false;
}

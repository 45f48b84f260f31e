// Most of a step's animation states stand where the last step left them, and each hand-over
// is a call into the simulator: only a changed state goes across.
#include "module/vardon.h"

void vardon::ShowAnimation(UINT anim, double state)
{
    if (anim < static_cast<UINT>(VARDON_ANIMATION_COUNT)) {
        if (anim_shown[anim] == state)
            return;
        anim_shown[anim] = state;
    }
    SetAnimation(anim, state);
}

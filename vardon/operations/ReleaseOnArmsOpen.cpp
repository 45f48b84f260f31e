// Lets a caught vessel go, in place and without a push, once the arms open far enough.
#include "module/vardon.h"

namespace
{
// Arms state beyond which they no longer hold a caught vessel.
constexpr double release_opening = 0.3;
} // namespace

void vardon::ReleaseOnArmsOpen()
{
    if (catch_held == 1 && arms_proc > release_opening) {
        // Kept by the catch routine as the vessel it must not take back at once.
        released_vessel = GetAttachmentStatus(catch_attach);
        DetachChild(catch_attach, 0.0);
        catch_held = 0;
    } else if (arms_proc <= release_opening) {
        // Closed far enough to hold again: what was let go may be taken again.
        released_vessel = nullptr;
    }
}

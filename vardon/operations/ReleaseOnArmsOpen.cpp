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
        DetachChild(catch_attach, 0.0);
        catch_held = 0;
    }
}

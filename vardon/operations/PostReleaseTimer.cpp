// Some time after a release the tower returns to idle and puts its lights out.
#include "module/StatusCodes.h"
#include "module/vardon.h"
#include "operations/LaunchStatus.h"

namespace
{
// The timer must pass this, seconds, to end the released state.
constexpr double post_release_s = 10.0;
} // namespace

void vardon::PostReleaseTimer()
{
    if (launch_status != launch_released)
        return;
    launch_timer += step_dt;
    if (launch_timer > post_release_s) {
        launch_timer = 0;
        launch_status = launch_idle;
        plume_level = 0;
        lights_off = switch_off;
    }
}

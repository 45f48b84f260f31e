// Holds a launcher on the mount and lets it go in the step its thrust along its axis
// exceeds its weight. Any thrust lights the plume and swings the QDA away.
#include "module/StatusCodes.h"
#include "module/vardon.h"
#include "operations/LaunchStatus.h"

void vardon::HoldDownStage(OBJHANDLE mounted)
{
    if (launch_status == launch_idle && mounted)
        launch_status = launch_holding;
    if (launch_status != launch_holding)
        return;

    VESSEL *launcher = mounted ? oapiGetVesselInterface(mounted) : nullptr;
    if (!launcher) {
        // The launcher left the mount by other means (detached, deleted, or a scenario
        // saved while holding with nothing on the mount): nothing is held any more.
        launch_status = launch_idle;
        plume_level = 0;
        return;
    }

    VECTOR3 thrust = _V(0, 0, 0);
    launcher->GetThrustVector(thrust);
    const double weight = launcher->GetMass() * local_gravity;
    if (thrust.z > weight) {
        DetachChild(mount_attach, 0.0);
        vent_level = 0;
        launch_status = launch_released;
    }
    if (length(thrust) > 0) {
        plume_level = 1;
        if (qda_status == actuator_at_rest)
            qda_status = actuator_moving_out;
    }
}

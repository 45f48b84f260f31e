// The tower's main loop: everything that happens once per simulation step, in its order.
#include "module/StatusCodes.h"
#include "module/vardon.h"

void vardon::clbkPreStep(double, double simdt, double)
{
    step_dt = simdt;

    // Before the catch: a held vessel that another parent took is not held any more.
    WatchHeldVessel();
    // The catch routine works on the positions the previous step left.
    if (catch_enabled == catch_on)
        TrackCatchTarget();
    // A vessel deleted from the arms goes at the end of this frame, or went at the end of the
    // last one.
    deleted_vessel = nullptr;

    // The launch stages all judge the same launcher.
    const OBJHANDLE mounted = GetAttachmentStatus(mount_attach);
    VentingStage(mounted);
    PuffStage();
    HoldDownStage(mounted);
    PostReleaseTimer();

    NightLightsStage();

    RunQdaMachine(simdt);
    RunClawMachine(simdt);
    SolveClawLinkage();

    // While catching, the catch routine moves the slew and the carriage itself.
    if (catch_enabled == catch_off) {
        RunSlewMachine(simdt);
        RunCarriageMachine();
    }

    PlaceCatchPoint();
    RunArmsMachine(simdt);
    ReleaseOnArmsOpen();

    // Last: the QDA has reached its place for this step.
    SolveQdaDriveCylinder();
}

// Placeholders until the operations are written; each moves to its own file.
#include "module/vardon.h"

void vardon::TrackCatchTarget() {}
void vardon::EnableCatch() {}
void vardon::DisableCatch() {}
void vardon::PlaceCatchPoint() {}
void vardon::ReleaseOnArmsOpen() {}
void vardon::VentingStage(OBJHANDLE) {}
void vardon::PuffStage() {}
void vardon::HoldDownStage(OBJHANDLE) {}
void vardon::PostReleaseTimer() {}
void vardon::NightLightsStage() {}
bool AttachLauncherInput(void *, char *, void *)
{
    return false;
}

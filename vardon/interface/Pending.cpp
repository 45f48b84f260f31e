// Placeholders until the interface and persistence are written.
#include "module/vardon.h"

int vardon::clbkConsumeBufferedKey(DWORD, bool, char *)
{
    // Zero tells the host the key was not consumed, so its own handling of it continues.
    return 0;
}
bool vardon::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, oapi::Sketchpad *skp)
{
    VESSEL3::clbkDrawHUD(mode, hps, skp);
    return true;
}
void vardon::ReceiveTargetName(const char *) {}
bool CatchTargetInput(void *, char *, void *)
{
    return true;
}
void vardon::clbkSaveState(FILEHANDLE scn)
{
    // The base class writes the standard vessel state; without this call the scenario would lack
    // it.
    VESSEL2::clbkSaveState(scn);
}
void vardon::clbkLoadStateEx(FILEHANDLE scn, void *status)
{
    VESSEL2::clbkLoadStateEx(scn, status);
}

// Construction, set-up and destruction of one tower.
#include "mechanisms/Transforms.h"
#include "module/GraphicsClient.h"
#include "module/vardon.h"

vardon::vardon(OBJHANDLE hVessel, int flightmodel) : VESSEL3(hVessel, flightmodel), anim_parts()
{
    // Every default is set in clbkSetClassCaps. The owned transforms start empty all the same,
    // so a tower destroyed before its set-up frees nothing it does not have.
}

vardon::~vardon()
{
    for (MGROUP_TRANSFORM *part : anim_parts)
        DeleteTransform(part);
}

void vardon::clbkSetClassCaps(FILEHANDLE)
{
    SetDefaults();
    DetectGraphicsClient();
    DefineAnimations();
    DefinePhysics();
    DefineVentStreams();
    DefinePlumeStreams();
    DefineFloodlights();
    DefineAttachments();
    DefineBeacons();
}

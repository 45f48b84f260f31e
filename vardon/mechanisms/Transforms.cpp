/*
 * Frees a transform through its concrete type, chosen by the tag it reports.
 */
#include "mechanisms/Transforms.h"

void DeleteTransform(MGROUP_TRANSFORM *part)
{
    if (!part)
        return;
    // Each cast must name the type that was created, since deleting through the base is undefined.
    switch (part->Type()) {
    case MGROUP_TRANSFORM::ROTATE:
        delete static_cast<RotateTransform *>(part);
        break;
    case MGROUP_TRANSFORM::TRANSLATE:
        delete static_cast<TranslateTransform *>(part);
        break;
    case MGROUP_TRANSFORM::SCALE:
        delete static_cast<ScaleTransform *>(part);
        break;
    default:
        // The rig makes no other kind.
        break;
    }
}

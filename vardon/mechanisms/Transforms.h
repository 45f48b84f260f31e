// The rig's mesh-group transforms. The host's transform classes have no virtual destructor, so
// the tower makes its own final kinds of them and deletes each as the kind it was made.
#ifndef VARDON_MECHANISMS_TRANSFORMS_H
#define VARDON_MECHANISMS_TRANSFORMS_H

#include "module/platform/Sdk.h"

struct RotateTransform final : MGROUP_ROTATE {
    using MGROUP_ROTATE::MGROUP_ROTATE;
};

struct TranslateTransform final : MGROUP_TRANSLATE {
    using MGROUP_TRANSLATE::MGROUP_TRANSLATE;
};

struct ScaleTransform final : MGROUP_SCALE {
    using MGROUP_SCALE::MGROUP_SCALE;
};

// Deletes a transform made as one of the three kinds above; null is ignored.
void DeleteTransform(MGROUP_TRANSFORM *part);

#endif

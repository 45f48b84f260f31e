// Which vessel, if any, the catch routine follows in this step.
#ifndef VARDON_OPERATIONS_CATCHTARGETCHOICE_H
#define VARDON_OPERATIONS_CATCHTARGETCHOICE_H

#include "module/vardon.h"

struct CatchTarget {
    OBJHANDLE vessel;
    // The target's grapple point, and where it stands in tower coordinates (m).
    ATTACHMENTHANDLE grapple;
    VECTOR3 point;
    // Positive while the target sinks, m/s.
    double descent_mps;
};

// The named vessel in catch_target or, when no object bears that name, the first suitable
// vessel in the host's list. Chosen afresh every step. Returns false when no vessel counts.
bool ChooseCatchTarget(vardon &tower, CatchTarget &out);

// The same choice as an observer of the tower sees it (the runner): the tower is only read, and
// the name looked up afresh, where the tower itself keeps the result of a name that names nothing.
bool SeeCatchTarget(const vardon &tower, CatchTarget &out);

#endif

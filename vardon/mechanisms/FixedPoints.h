// Hinges and joints of the tower's mechanisms, as modelled in the mesh (tower frame, m).
// All lie in the plane y = 0 and turn about vertical axes.
#ifndef VARDON_MECHANISMS_FIXEDPOINTS_H
#define VARDON_MECHANISMS_FIXEDPOINTS_H

#include "module/platform/Sdk.h"

namespace fixed_points
{
// The vertical axis the arm assembly slews about and the arms open about.
const VECTOR3 arm_pivot = {{-0.024, 0, -16.357}};
// The QDA's swing axis.
const VECTOR3 qda_pivot = {{6.52, 0, -36.883}};
// The drive cylinder's hinge on the tower, the rod end as modelled, and the point of the QDA
// that holds the rod end with the QDA engaged.
const VECTOR3 qda_ram_base = {{1.347, 0, -40.435}};
const VECTOR3 qda_ram_tip_rest = {{9.394, 0, -40.435}};
const VECTOR3 qda_ram_anchor = {{9.034, 0, -39.796}};
// The claw linkage, +x side: link a's hinge on the claw (claw engaged), link b's hinge on the
// QDA, and the knee where they join. The -x side is its mirror image.
const VECTOR3 claw_link_a_pivot = {{1.984, 0, -10.782}};
const VECTOR3 claw_link_b_pivot = {{1.223, 0, -7.571}};
const VECTOR3 claw_link_knee = {{5.098, 0, -4.651}};

inline VECTOR3 Mirrored(const VECTOR3 &p)
{
    return _V(-p.x, p.y, p.z);
}
} // namespace fixed_points

#endif

// Hinges and joints of the tower's mechanisms, as modelled in the mesh (tower frame, m), in the
// SDK's vector type. All lie in the plane y = 0 and turn about vertical axes.
#ifndef VARDON_MECHANISMS_FIXEDPOINTS_H
#define VARDON_MECHANISMS_FIXEDPOINTS_H

#include "mechanisms/MeshLayout.h"
#include "module/platform/Sdk.h"

namespace fixed_points
{
inline VECTOR3 At(const mesh_layout::Point &p)
{
    return _V(p.x, p.y, p.z);
}

// The vertical axis the arm assembly slews about and the arms open about.
const VECTOR3 arm_pivot = At(mesh_layout::point::arm_pivot);
// The QDA's swing axis.
const VECTOR3 qda_pivot = At(mesh_layout::point::qda_pivot);
// The drive cylinder's hinge on the tower, the rod end as modelled, and the point of the QDA
// that holds the rod end with the QDA engaged.
const VECTOR3 qda_ram_base = At(mesh_layout::point::qda_ram_base);
const VECTOR3 qda_ram_tip_rest = At(mesh_layout::point::qda_ram_tip_rest);
const VECTOR3 qda_ram_anchor = At(mesh_layout::point::qda_ram_anchor);
// The claw linkage, +x side: link a's hinge on the claw (claw engaged), link b's hinge on the
// QDA, and the knee where they join. The -x side is its mirror image.
const VECTOR3 claw_link_a_pivot = At(mesh_layout::point::claw_link_a_pivot);
const VECTOR3 claw_link_b_pivot = At(mesh_layout::point::claw_link_b_pivot);
const VECTOR3 claw_link_knee = At(mesh_layout::point::claw_link_knee);

inline VECTOR3 Mirrored(const VECTOR3 &p)
{
    return _V(-p.x, p.y, p.z);
}
} // namespace fixed_points

#endif

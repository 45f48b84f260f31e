// The tower's two points for child vessels: the launch mount and the catch point.
#include "mechanisms/FixedPoints.h"
#include "module/vardon.h"
#include "operations/CatchGeometry.h"

namespace
{
struct ChildPoint {
    VECTOR3 pos; // m
    VECTOR3 dir;
    VECTOR3 rot;
    const char *id;
    ATTACHMENTHANDLE vardon::*handle;
};

// The mount comes first: it is child point 0, by which the attach dialog finds it. The catch
// point's position is only its start: it rides with the arms, at the carriage's top here.
const ChildPoint child_points[] = {
    {fixed_points::At(mesh_layout::point::mount),
     {{0, 1, 0}},
     {{0, 0, -1}},
     "MT",
     &vardon::mount_attach},
    {{{0, catch_geometry::top_height_m, 0}},
     {{0, 1, 0}},
     {{0, 0, -1}},
     "BST",
     &vardon::catch_attach},
};
} // namespace

void vardon::DefineAttachments()
{
    for (const ChildPoint &p : child_points)
        this->*p.handle = CreateAttachment(false, p.pos, p.dir, p.rot, p.id, false);
}

// Solid shapes appended to a mesh group as flat-shaded (boxes) or smooth-sided (cylinders)
// triangles, wound so that the outside is the visible side.
#ifndef MESHGEN_MESH_SHAPES_H
#define MESHGEN_MESH_SHAPES_H

#include "Mesh.h"

namespace towermesh
{

// A box given by its centre, three orthogonal unit axes and the half sizes along them.
struct OrientedBox {
    Vec3 centre;
    Vec3 axis[3];
    double half[3];
};

OrientedBox axisBox(Vec3 min, Vec3 max);
// A straight member of square section from a to b; one side faces along 'side' (made
// orthogonal to the member).
OrientedBox memberBox(Vec3 a, Vec3 b, double half_width, double half_depth, Vec3 side);

void addBox(Group &g, const OrientedBox &box);
void addAxisBox(Group &g, Vec3 min, Vec3 max);
void addMember(Group &g, Vec3 a, Vec3 b, double half_width, double half_depth, Vec3 side);
// A closed cylinder from the centre of one end to the centre of the other.
void addCylinder(Group &g, Vec3 a, Vec3 b, double radius, int sides = 16);
// A closed cone cut square to its axis: radius ra at a, rb at b (either may be 0).
void addFrustum(Group &g, Vec3 a, Vec3 b, double ra, double rb, int sides = 16);
// A flat ring about a vertical axis: a polygon of 'sides' segments from r_in to r_out,
// between heights y0 and y1.
void addRing(Group &g, Vec3 centre, double r_in, double r_out, double y0, double y1,
             int sides = 24);

} // namespace towermesh

#endif

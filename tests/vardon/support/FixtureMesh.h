// A stand-in tower mesh for tests: one small quad per group, numbered as the rig expects,
// with vertex 0 of each group on the point the rig's hinges move it about.
#ifndef VARDON_TESTS_SUPPORT_FIXTUREMESH_H
#define VARDON_TESTS_SUPPORT_FIXTUREMESH_H

#include "OrbiterAPI.h"

#include <string>

namespace vardon_test
{

// Groups 0 to 44.
constexpr unsigned fixture_group_count = 45;

// The hinges the rig turns the groups about, as modelled (tower frame, m): the vertical axes
// of the arms, the QDA and the drive cylinder, and the QDA mate's axis along +x.
const VECTOR3 arm_pivot = {{-0.024, 0, -16.357}};
const VECTOR3 qda_pivot = {{6.52, 0, -36.883}};
const VECTOR3 cylinder_base = {{1.347, 0, -40.435}};
const VECTOR3 mate_hinge = {{0, 25.116, -7.387}};

// Vertex 0 of a group (tower frame, m): the knee of the claw links (groups 24 to 27), the rod
// end of the drive cylinder (10), the QDA's anchor of the rod end (28), elsewhere a point on
// the part away from its hinge.
VECTOR3 fixtureVertex(unsigned group);

// The mesh file text.
std::string fixtureMeshText();

} // namespace vardon_test

#endif

// Every moving part of the mesh is round about the hinge its animation turns it about: the
// rim of its hub, eye or pin is centred on the rig's reference point and axis.
#include "MeshProbe.h"
#include "TowerGroups.h"
#include "TowerMesh.h"
#include "TowerPoints.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace
{

using namespace meshprobe;
using namespace towermesh::grp;
namespace pt = towermesh::pt;

constexpr Vec3 kUp = {0, 1, 0}, kAlongX = {1, 0, 0};

// One rim to look for: the mesh group, the hinge line through point along axis, and the distance
// in metres from that line at which the rim's vertices lie.
struct HingeCase {
    const char *what;
    unsigned group;
    Vec3 point, axis;
    double radius; // of the round part modelled there
};

// A radius has to match the model to within 1 mm, or rimAbout picks no vertices. A link with an
// eye at each end has a row for each, such as link a at its pivot and at the knee.
const HingeCase kHinges[] = {
    {"right arm hub on the arm pivot", kArmRight, pt::kArmPivot, kUp, 0.9},
    {"left arm hub on the arm pivot", kArmLeft, pt::kArmPivot, kUp, 0.9},
    {"carriage shaft on the arm pivot", kCarriage, pt::kArmPivot, kUp, 0.35},
    {"QDA knuckle on its pivot", kQdaKnuckle, pt::kQdaPivot, kUp, 0.75},
    {"claw pin at link a's pivot", kClaw, pt::kClawLinkAPivot, kUp, 0.15},
    {"QDA head pin at link b's pivot", kQdaHead, pt::kClawLinkBPivot, kUp, 0.15},
    {"link a plus x eye at its pivot", kClawLinkAPlusX, pt::kClawLinkAPivot, kUp, 0.35},
    {"link a plus x eye at the knee", kClawLinkAPlusX, pt::kClawLinkKnee, kUp, 0.35},
    {"link b plus x eye at the knee", kClawLinkBPlusX, pt::kClawLinkKnee, kUp, 0.35},
    {"link b plus x eye at its pivot", kClawLinkBEyePlusX, pt::kClawLinkBPivot, kUp, 0.35},
    {"knee pin plus x", kClawKneePinPlusX, pt::kClawLinkKnee, kUp, 0.18},
    {"link a minus x eye at its pivot", kClawLinkAMinusX, pt::mirrorX(pt::kClawLinkAPivot), kUp,
     0.35},
    {"link a minus x eye at the knee", kClawLinkAMinusX, pt::mirrorX(pt::kClawLinkKnee), kUp, 0.35},
    {"link b minus x eye at the knee", kClawLinkBMinusX, pt::mirrorX(pt::kClawLinkKnee), kUp, 0.35},
    {"link b minus x eye at its pivot", kClawLinkBEyeMinusX, pt::mirrorX(pt::kClawLinkBPivot), kUp,
     0.35},
    {"knee pin minus x", kClawKneePinMinusX, pt::mirrorX(pt::kClawLinkKnee), kUp, 0.18},
    {"drive cylinder trunnion at its base", kQdaRamBarrel, pt::kQdaRamBase, kUp, 0.2},
    {"rod end eye at the rest tip", kQdaRamRod, pt::kQdaRamTipRest, kUp, 0.3},
    {"lever pin at the rod anchor", kQdaLever, pt::kQdaRamAnchor, kUp, 0.15},
    {"QDA mate lid barrel on its tilt axis", kQdaMateLid, pt::kQdaMateTiltRef, kAlongX, 0.16},
};

// GoogleTest finds this through the namespace of HingeCase and prints the name in failures instead
// of the raw bytes.
void PrintTo(const HingeCase &c, std::ostream *os)
{
    *os << c.what;
}

class Hinge : public ::testing::TestWithParam<HingeCase>
{
};

// Only the offset across the axis is measured; a part shifted along its hinge line still passes.
TEST_P(Hinge, RoundPartIsCentredOnTheRigAxis)
{
    const HingeCase &c = GetParam();
    const standin::Mesh &m = generatedMesh();
    // Guards the index c.group used next; groups beyond the named ones are allowed.
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    Rim rim = rimAbout(m.groups[c.group], c.point, c.axis, c.radius);
    // A few vertices can lie at this distance by chance, and their centroid would say nothing
    // about a hinge.
    ASSERT_GE(rim.vertices.size(), 16u) << "no round part there";
    EXPECT_LT(distanceFromLine(rim.centroid, c.point, c.axis), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(TowerMesh, Hinge, ::testing::ValuesIn(kHinges),
                         [](const ::testing::TestParamInfo<HingeCase> &info) {
                             std::string name;
                             // Test names take only letters, digits and underscores, so "link a's
                             // pivot" becomes "link_a_s_pivot". The names must stay distinct after
                             // this. The cast is needed because isalnum is undefined for negative
                             // char values.
                             for (const char *p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace

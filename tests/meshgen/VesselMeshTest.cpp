// The launcher's and the returner's meshes fit the points their class files give them and
// the tower parts they meet: the launcher's tail on the mount table with its engines in the
// table's opening, the returner slim enough to pass between the closed arms with its pins
// resting on them.
#include "MeshProbe.h"
#include "TowerGroups.h"
#include "TowerMesh.h"
#include "TowerPoints.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

using namespace meshprobe;
namespace grp = towermesh::grp;
namespace pt = towermesh::pt;

// The position of the attachment point 'id' in a class file of the add-on.
Vec3 classPoint(const std::string &cls, const std::string &id)
{
    std::ifstream in(std::string(VARDON_ADDON_DIR) + "/Config/Vessels/" + cls + ".cfg");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind, name;
        double v[9];
        if (!(s >> kind) || kind != "P")
            continue;
        for (double &x : v)
            s >> x;
        if (s >> name && name == id)
            return {v[0], v[1], v[2]};
    }
    ADD_FAILURE() << cls << " has no point " << id;
    return {};
}

double radiusOf(const Box &b)
{
    return std::max({b.max.x, -b.min.x, b.max.y, -b.min.y});
}

Box boundsOfAll(const standin::Mesh &m, const char *except = nullptr)
{
    Box b;
    for (const standin::MeshGroup &g : m.groups)
        if (!except || g.label != except)
            for (const standin::MeshVertex &v : g.vertices)
                b.add(posOf(v));
    return b;
}

const standin::MeshGroup *groupLabelled(const standin::Mesh &m, const std::string &label)
{
    for (const standin::MeshGroup &g : m.groups)
        if (g.label == label)
            return &g;
    ADD_FAILURE() << "no group " << label;
    return nullptr;
}

TEST(VesselMesh, TheLauncherStandsOnItsTailWithItsEnginesInTheTableOpening)
{
    standin::Mesh m = generatedVesselMesh("vardon_launcher");
    ASSERT_FALSE(m.groups.empty());
    Vec3 lp = classPoint("VardonLauncher", "LP");
    Box hull = boundsOfAll(m, "engines");
    EXPECT_NEAR(hull.min.z, lp.z, 1e-6);
    const standin::MeshGroup *engines = groupLabelled(m, "engines");
    ASSERT_NE(engines, nullptr);
    Box bells = boundsOf(*engines);
    EXPECT_LT(bells.min.z, lp.z);
    // The table's opening, inner radius of the ring at the mount point.
    const standin::Mesh &tower = generatedMesh();
    ASSERT_GT(tower.groups.size(), grp::kMountTable);
    double opening = 1e300;
    for (const standin::MeshVertex &v : tower.groups[grp::kMountTable].vertices)
        opening =
            std::min(opening, std::hypot(v.pos.x - pt::kMountPoint.x, v.pos.z - pt::kMountPoint.z));
    EXPECT_LT(radiusOf(bells), opening);
    EXPECT_GT(radiusOf(hull), opening);
}

TEST(VesselMesh, TheReturnerPassesBetweenTheClosedArmsAndHangsOnItsPins)
{
    standin::Mesh m = generatedVesselMesh("vardon_returner");
    ASSERT_FALSE(m.groups.empty());
    Vec3 arm = classPoint("VardonReturner", "ARM");
    const standin::MeshGroup *pins = groupLabelled(m, "grapple_pins");
    ASSERT_NE(pins, nullptr);
    Box pin = boundsOf(*pins);
    EXPECT_NEAR(pin.min.z, arm.z, 1e-6);
    // Closed and centred, the arms' inner faces stand either side of the catch point.
    const standin::Mesh &tower = generatedMesh();
    ASSERT_GT(tower.groups.size(), grp::kArmLeft);
    double cx = pt::kArmPivot.x;
    double gap = std::min(boundsOf(tower.groups[grp::kArmRight]).max.x - cx,
                          cx - boundsOf(tower.groups[grp::kArmLeft]).min.x);
    double inner = 1e300;
    for (unsigned g : {grp::kArmRight, grp::kArmLeft})
        for (const Solid &s : solidsOf(tower.groups[g]))
            if (s.bounds.max.z > pt::kArmPivot.z + 10 && s.bounds.min.z < pt::kArmPivot.z + 10)
                inner = std::min(
                    {inner, std::fabs(s.bounds.min.x - cx), std::fabs(s.bounds.max.x - cx)});
    double hull = 0;
    for (const standin::MeshGroup &g : m.groups)
        if (g.label == "hull" || g.label == "band" || g.label == "nose")
            hull = std::max(hull, radiusOf(boundsOf(g)));
    EXPECT_LT(hull, inner);
    EXPECT_GT(pin.max.x, gap);
    EXPECT_LT(pin.min.x, -gap);
}

} // namespace

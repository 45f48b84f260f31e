// The generated mesh as the host reads it: every group present, lit and wound outward, of
// the right finish, and each part where the tower's rig and attachment points expect it.
#include "MeshProbe.h"
#include "TowerGroups.h"
#include "TowerMesh.h"
#include "TowerPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

using namespace meshprobe;
using namespace towermesh::grp;
namespace pt = towermesh::pt;
using towermesh::cross;
using towermesh::dot;
using towermesh::lengthOf;

TEST(TowerMeshFile, EveryGroupReadsBackWithTrianglesAndAMaterial)
{
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    for (std::size_t g = 0; g < m.groups.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        EXPECT_GE(m.groups[g].triangleCount(), 1u);
        EXPECT_GE(m.groups[g].material, 1u);
        EXPECT_LE(m.groups[g].material, m.materials.size());
        EXPECT_FALSE(m.groups[g].label.empty());
    }
}

TEST(TowerMeshFile, NormalsAreUnitAndEveryTriangleFacesItsNormal)
{
    for (const standin::MeshGroup &g : generatedMesh().groups) {
        SCOPED_TRACE(g.label);
        int bad_normals = 0, inward = 0;
        for (const standin::MeshVertex &v : g.vertices)
            bad_normals += std::fabs(lengthOf({v.normal.x, v.normal.y, v.normal.z}) - 1) > 1e-3;
        for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
            const standin::MeshVertex &a = g.vertices[g.indices[t]],
                                      &b = g.vertices[g.indices[t + 1]],
                                      &c = g.vertices[g.indices[t + 2]];
            Vec3 n = {a.normal.x + b.normal.x + c.normal.x, a.normal.y + b.normal.y + c.normal.y,
                      a.normal.z + b.normal.z + c.normal.z};
            // Clockwise seen from the front in the simulator's left-handed frame.
            inward += dot(cross(posOf(b) - posOf(a), posOf(c) - posOf(a)), n) <= 0;
        }
        EXPECT_EQ(bad_normals, 0);
        EXPECT_EQ(inward, 0);
    }
}

struct FinishCase {
    unsigned group;
    const char *material;
};

TEST(TowerMeshFile, PartsHaveTheFinishOfTheirKind)
{
    const FinishCase cases[] = {
        {kPad, "concrete"},
        {kFlameTrench, "concrete"},
        {kTowerFooting, "concrete"},
        {kMountLegs, "concrete"},
        {kTowerLegs, "steel"},
        {kTowerBraces, "steel"},
        {kArmLeft, "steel"},
        {kArmRight, "steel"},
        {kCarriage, "steel"},
        {kQdaBoom, "steel"},
        {kClaw, "warning_paint"},
        {kClawLinkAPlusX, "warning_paint"},
        {kClawLinkBMinusX, "warning_paint"},
        {kQdaHood, "warning_paint"},
        {kQdaMateLid, "warning_paint"},
        {kBeaconLamps, "beacon_red"},
        {kFloodlightLamps, "lamp_white"},
        {kQdaRamRod, "polished_steel"},
    };
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    for (const FinishCase &c : cases) {
        unsigned mat = m.groups[c.group].material;
        ASSERT_GE(mat, 1u);
        EXPECT_EQ(m.materials[mat - 1].name, c.material) << m.groups[c.group].label;
    }
}

struct PlaceCase {
    unsigned group;
    Vec3 min, max;
};

TEST(TowerMeshFile, EachPartLiesInItsPlace)
{
    const PlaceCase cases[] = {
        // Lattice ~146 m high on its footing, behind the mount.
        {kTowerLegs, {-10.4, 0.7, -39.1}, {10.4, 145.6, -18.3}},
        {kTowerBraces, {-10.4, 0.5, -39.1}, {10.4, 145.6, -18.3}},
        {kBeaconLamps, {-10.3, 145.4, -39.1}, {10.3, 146.2, -18.3}},
        // Carriage at the top, in front of the tower's front leg, under the cable.
        {kCarriage, {-2.7, 132.9, -18.2}, {2.7, 138.8, -14.5}},
        {kCarriageCable, {-1.7, 138.6, -18.0}, {1.7, pt::kCableTop + 1e-6, -17.6}},
        // Arms closed and centred: along +z over the mount, their top at the catch height.
        {kArmRight, {-1.0, 135.8, -17.3}, {3.5, pt::kCatchHeightTop + 1e-6, 13.7}},
        {kArmLeft, {-3.5, 135.8, -17.3}, {1.0, pt::kCatchHeightTop + 1e-6, 13.7}},
        // The QDA and all it carries swing between 27.5 m and 30.5 m, below the carriage's
        // lowest reach and above the mate on the mount.
        {kQdaBoom, {-0.7, 27.5, -37.7}, {13.5, 30.5, -16.6}},
        {kQdaLever, {6.0, 28.5, -40.1}, {9.4, 30.5, -36.4}},
        {kQdaHood, {-1.1, 27.5, -7.1}, {1.1, 30.5, -3.5}},
        {kClaw, {-2.7, 27.5, -11.7}, {2.7, 30.5, -9.2}},
        {kClawLinkAPlusX, {1.5, 28.3, -11.2}, {5.5, 29.1, -4.2}},
        {kClawLinkBMinusX, {-5.5, 28.9, -8.0}, {-0.8, 29.6, -4.2}},
        {kQdaRamBarrel, {0.5, 28.4, -40.9}, {5.4, 29.6, -39.9}},
        {kQdaRamRod, {5.2, 28.6, -40.8}, {9.7, 29.4, -40.1}},
        // QDA mate on the mount table, behind the launcher.
        {kQdaMateHousing, {-1.8, 21.7, -10.3}, {1.8, 23.3, -7.6}},
        {kQdaMateLid, {-1.4, 24.9, -7.6}, {1.4, 25.3, -5.2}},
        {kQdaMateCarrier, {-1.3, 23.1, -9.9}, {1.3, 24.7, -5.9}},
        // Mount table top at the mount point, over the trench.
        {kMountTable, {-11.1, 19.8, -11.1}, {11.1, pt::kMountPoint.y + 1e-6, 11.1}},
        {kFlameTrench, {-3.7, -21.0, -3.7}, {3.7, -0.4, 40.3}},
    };
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    for (const PlaceCase &c : cases) {
        Box have = boundsOf(m.groups[c.group]);
        Box want{c.min, c.max};
        EXPECT_TRUE(want.contains(have.min) && want.contains(have.max))
            << m.groups[c.group].label << " spans (" << have.min.x << ", " << have.min.y << ", "
            << have.min.z << ") to (" << have.max.x << ", " << have.max.y << ", " << have.max.z
            << ")";
    }
}

TEST(TowerMeshFile, HeightsMeetTheMountTheCatchPointAndTheCable)
{
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    EXPECT_NEAR(boundsOf(m.groups[kMountTable]).max.y, pt::kMountPoint.y, 1e-6);
    EXPECT_NEAR(boundsOf(m.groups[kArmLeft]).max.y, pt::kCatchHeightTop, 1e-6);
    EXPECT_NEAR(boundsOf(m.groups[kArmRight]).max.y, pt::kCatchHeightTop, 1e-6);
    Box cable = boundsOf(m.groups[kCarriageCable]), carriage = boundsOf(m.groups[kCarriage]);
    EXPECT_NEAR(cable.max.y, pt::kCableTop, 1e-6);
    EXPECT_NEAR(cable.min.y, carriage.max.y, 1e-6);
    // Stretched to the full factor, the cable reaches the carriage 100 m down.
    double length = cable.max.y - cable.min.y;
    EXPECT_NEAR(length * pt::kCableStretch, length + pt::kCarriageTravel, 1e-3);
    // The cable hangs from the cable head, which sits on the top of the rails.
    EXPECT_NEAR(boundsOf(m.groups[kCableHead]).min.y, pt::kCableTop, 1e-6);
}

TEST(TowerMeshFile, EachBeaconSitsInALampOnATopCorner)
{
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    std::vector<Solid> lamps = solidsOf(m.groups[kBeaconLamps]);
    ASSERT_EQ(lamps.size(), 4u);
    Box legs = boundsOf(m.groups[kTowerLegs]);
    for (Vec3 b : pt::kBeacon) {
        int holding = 0;
        for (const Solid &s : lamps)
            holding += depthInside(s, b) > 0;
        EXPECT_EQ(holding, 1) << "beacon at x " << b.x << " z " << b.z;
        EXPECT_TRUE(legs.contains({b.x, legs.max.y, b.z})) << "no leg under the beacon";
    }
    EXPECT_NEAR(legs.max.y, 146, 1);
}

TEST(TowerMeshFile, TheCatchPointAtRestLiesBetweenTheArms)
{
    // Slew centred, reach 10 m: the catch point straight along +z from the pivot.
    Vec3 c = {pt::kArmPivot.x, pt::kCatchHeightTop, pt::kArmPivot.z + pt::kArmReachRest};
    const standin::Mesh &m = generatedMesh();
    ASSERT_GE(m.groups.size(), static_cast<std::size_t>(kCount));
    Box left = boundsOf(m.groups[kArmLeft]), right = boundsOf(m.groups[kArmRight]);
    EXPECT_GT(c.z, right.min.z);
    EXPECT_LT(c.z, right.max.z);
    // Nothing of either arm at the catch point itself: the caught vessel hangs between them.
    for (unsigned g : {kArmLeft, kArmRight})
        for (const Solid &s : solidsOf(m.groups[g]))
            EXPECT_EQ(depthInside(s, c), 0) << m.groups[g].label;
    EXPECT_LT(left.min.x, c.x);
    EXPECT_GT(right.max.x, c.x);
}

} // namespace

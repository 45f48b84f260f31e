// Meshes a vessel adds by name, loaded from the simulator folder.
#include "SimFolder.h"
#include "standin/Visuals.h"

namespace
{

// One triangle whose first vertex, 1 2 3, has a different value on each axis, so a mixed-up axis
// shows.
const char kCube[] = "MSHX1\nGROUPS 1\nGEOM 3 1\n"
                     "1 2 3 0 1 0\n0 0 0 0 1 0\n1 0 0 0 1 0\n0 1 2\n";

class Meshes : public presentation_test::PlainVesselTest
{
};

TEST_F(Meshes, AddMeshLoadsTheNamedFileWithItsOffset)
{
    folder.write("Meshes/shop/cube.msh", kCube);
    const VECTOR3 ofs = _V(10, 0, 0);
    // AddMesh returns the mesh's index, which counts up from 0 in the order of the calls.
    EXPECT_EQ(iface(h).AddMesh("shop/cube", &ofs), 0u);
    EXPECT_EQ(iface(h).AddMesh("shop\\cube"), 1u) << "either slash";
    iface(h).SetMeshVisibilityMode(1, MESHVIS_ALWAYS);
    const std::vector<standin::MeshInfo> m = standin::meshes(*sim, h);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].name, "shop/cube");
    EXPECT_TRUE(m[0].loaded);
    EXPECT_EQ(m[0].group_count, 1u);
    // Mesh 0 was given no mode, so this is the default; the mode set on mesh 1 must not spread to
    // it.
    EXPECT_EQ(m[0].visibility, MESHVIS_EXTERNAL);
    EXPECT_EQ(m[1].visibility, MESHVIS_ALWAYS);
    EXPECT_EQ(standin::vertexCount(*sim, h, 0, 0), 3u);
    VECTOR3 v;
    ASSERT_TRUE(standin::originalVertex(*sim, h, 0, 0, 0, v));
    // The offset is already in the original vertex: 1 + 10 = 11 in x, while z stays 3.
    EXPECT_EQ(v.x, 11);
    EXPECT_EQ(v.z, 3);
    ASSERT_TRUE(standin::currentVertex(*sim, h, 1, 0, 0, v));
    // The second mesh comes from the same file but has no offset, so the first one's must not have
    // leaked into it.
    EXPECT_EQ(v.x, 1);
    EXPECT_FALSE(standin::originalVertex(*sim, h, 0, 0, 3, v)) << "no fourth vertex";
    EXPECT_FALSE(standin::originalVertex(*sim, h, 2, 0, 0, v)) << "no third mesh";
}

TEST_F(Meshes, UnreadableMeshIsLoggedAndTheVesselFliesOn)
{
    folder.write("Meshes/broken.msh", "MSHX1\nGROUPS 1\nGEOM 1 1\n0 0 0\n");
    const struct {
        const char *name;
        const char *logged; // part of the log line
    } cases[] = {
        {"absent", "Meshes/absent.msh: cannot open the file"},
        {"broken", "Meshes/broken.msh:4: a vertex needs 6 or 8 numbers"},
    };
    UINT idx = 0;
    for (const auto &c : cases) {
        // A mesh that fails to load still takes an index: absent is 0 and broken is 1. Later
        // indexes therefore do not depend on whether earlier files could be read.
        EXPECT_EQ(iface(h).AddMesh(c.name), idx++);
        standin::MeshInfo info;
        ASSERT_TRUE(standin::meshInfo(*sim, h, idx - 1, info));
        EXPECT_FALSE(info.loaded);
        EXPECT_EQ(info.group_count, 0u);
        // The simulation must still step with the unloaded mesh in place.
        sim->step(0.1);
        EXPECT_NE(folder.read("Orbiter.log").find(c.logged), std::string::npos) << c.name;
    }
}

} // namespace

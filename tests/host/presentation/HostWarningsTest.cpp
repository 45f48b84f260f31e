// The log lines a driver may show its user: those that tell of something the host could
// not do as asked reach the log observer marked as warnings.
#include "SimFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Two groups, 0 and 1.
const char kTwoGroups[] = "MSHX1\nGROUPS 2\n"
                          "GEOM 3 1\n1 0 0 0 0 1\n0 0 1 0 0 1\n3 0 0 0 0 1\n0 1 2\n"
                          "GEOM 3 1\n1 0 0 0 0 1\n0 0 1 0 0 1\n3 0 0 0 0 1\n0 1 2\n";

// One log line as the observer received it, with the warning flag kept beside it so that tests can
// check the two together.
struct Seen {
    std::string line;
    bool warning;
};

// Collects what the host logs while a mesh and an animation that do not fit together are brought
// in. Both mesh files are written in SetUp, before any test calls AddMesh on them.
class HostWarnings : public presentation_test::PlainVesselTest
{
protected:
    void SetUp() override
    {
        PlainVesselTest::SetUp();
        folder.write("Meshes/test/two.msh", kTwoGroups);
        // The GEOM line gives a vertex count but no triangle count, so reading fails on the third
        // line of this text.
        folder.write("Meshes/test/bad.msh", "MSHX1\nGROUPS 1\nGEOM 3\n");
        // Set after the base's SetUp, so lines logged during that call are not in seen.
        sim->setLogObserver([this](const std::string &line, bool warning) {
            seen.push_back({line, warning});
        });
    }
    // The observer holds this fixture's address and writes to seen, so it is detached before the
    // fixture goes.
    void TearDown() override { sim->setLogObserver(nullptr); }

    // Moves the listed groups of mesh 0 in a new animation.
    void animate(std::vector<UINT> groups)
    {
        // Each list gets its own heap vector: the transform is given a bare pointer to its data,
        // and that pointer must stay good when lists grows.
        lists.push_back(std::make_unique<std::vector<UINT>>(std::move(groups)));
        std::vector<UINT> &g = *lists.back();
        parts.push_back(std::make_unique<MGROUP_TRANSLATE>(0, g.data(), static_cast<UINT>(g.size()),
                                                           _V(1, 0, 0)));
        const UINT anim = iface(h).CreateAnimation(0);
        // The transform is passed as a raw pointer, so parts keeps it alive after this call
        // returns.
        iface(h).AddAnimationComponent(anim, 0, 1, parts.back().get());
    }

    std::vector<Seen> warningsSeen() const
    {
        std::vector<Seen> out;
        for (const Seen &s : seen) {
            if (s.warning) {
                out.push_back(s);
            }
        }
        return out;
    }

    std::vector<Seen> seen;
    std::vector<std::unique_ptr<std::vector<UINT>>> lists;
    // Held as what they are: the host's transform class has no virtual destructor.
    std::vector<std::unique_ptr<MGROUP_TRANSLATE>> parts;
};

TEST_F(HostWarnings, AnAnimationOfAGroupTheMeshDoesNotHaveIsWarnedOf)
{
    // The mesh has groups 0 and 1, so 2 is the first index past the end. Lists such as {0, 2} and
    // {1, 4} mix a good group with a bad one, and the warning must name the bad one.
    struct Case {
        const char *what;
        bool mesh_first;
        std::vector<UINT> groups;
        const char *warning; // null: none
    } cases[] = {
        {"groups it has", true, {0, 1}, nullptr},
        {"the last index plus one", true, {0, 2}, "an animation moves group 2 of mesh test/two"},
        {"defined after the mesh", true, {1, 4}, "an animation moves group 4 of mesh test/two"},
        {"defined before the mesh", false, {7}, "an animation moves group 7 of mesh test/two"},
    };
    for (const Case &c : cases) {
        // A new vessel for each case makes the mesh added here its mesh 0, the one animate()
        // refers to.
        h = createVessel(std::string("V") + c.what, "plain");
        ASSERT_NE(h, nullptr);
        // Drops lines from earlier cases and from creating the vessel, so the count below covers
        // only this mesh and animation.
        seen.clear();
        if (c.mesh_first) {
            iface(h).AddMesh("test/two");
        }
        animate(c.groups);
        if (!c.mesh_first) {
            iface(h).AddMesh("test/two");
        }
        const std::vector<Seen> w = warningsSeen();
        if (!c.warning) {
            EXPECT_TRUE(w.empty()) << c.what << ": " << (w.empty() ? "" : w[0].line);
            continue;
        }
        // Exactly one warning is due in either order of calls: a second check must not repeat it.
        // It is an ASSERT because w[0] is read next.
        ASSERT_EQ(w.size(), 1u) << c.what;
        EXPECT_NE(w[0].line.find(c.warning), std::string::npos) << w[0].line;
        EXPECT_NE(w[0].line.find("which has 2 groups"), std::string::npos) << w[0].line;
    }
}

TEST_F(HostWarnings, AMeshThatCannotBeReadIsAWarningAModulesOwnLineIsNot)
{
    iface(h).AddMesh("test/bad");
    char line[] = "a module's own line";
    oapiWriteLog(line);
    // Nothing clears seen in this test, so the failed read and the module's line must be the only
    // two since SetUp.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].warning);
    EXPECT_NE(seen[0].line.find("bad.msh:3:"), std::string::npos) << seen[0].line;
    EXPECT_FALSE(seen[1].warning);
    EXPECT_EQ(seen[1].line, line);
    EXPECT_EQ(sim->logLines().back(), line) << "the log keeps every line";
}

} // namespace

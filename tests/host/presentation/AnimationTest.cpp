// Animations over mesh groups as the simulator shows them, through the vessel API.
#include "SimFolder.h"
#include "standin/Visuals.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{

const double kPi = std::acos(-1.0);
const double kTol = 1e-6; // angles are floats in the transform records

// Two groups of three vertices: (1,0,0), (0,0,1), (3,0,0) each.
const char kParts[] = "MSHX1\nGROUPS 2\n"
                      "LABEL carriage\nGEOM 3 1\n"
                      "1 0 0 0 0 1\n0 0 1 0 0 1\n3 0 0 0 0 1\n0 1 2\n"
                      "LABEL arm\nGEOM 3 1\n"
                      "1 0 0 0 0 1\n0 0 1 0 0 1\n3 0 0 0 0 1\n0 1 2\n";
// Both enums follow the order of groups and vertices in kParts, so a change there has to be made
// here too.
enum { kCarriage = 0, kArm = 1 };
enum { kX1 = 0, kZ1 = 1, kX3 = 2 };

// Fixture with a mesh file of two groups of identical shape, so a wrong group shows only by which
// one moved. The file is written but not added to the vessel: each test adds it itself, which lets
// one define its components first.
class Animations : public presentation_test::PlainVesselTest
{
protected:
    void SetUp() override
    {
        PlainVesselTest::SetUp();
        folder.write("Meshes/test/parts.msh", kParts);
    }

    UINT addPartsMesh() { return iface(h).AddMesh("test/parts"); }

    // The transforms live as long as the vessel, as a module keeps them. Shared pointers made
    // as their own kind: the host's transform class has no virtual destructor.
    template <class T, class... A> MGROUP_TRANSFORM *keepTransform(A &&...args)
    {
        parts.push_back(std::make_shared<T>(std::forward<A>(args)...));
        return parts.back().get();
    }

    VECTOR3 positionNow(UINT group, UINT vertex)
    {
        // Starting from NaN makes a failed lookup fail the callers' comparisons too, since NaN is
        // near nothing. The check is an EXPECT because an ASSERT can't be used in a function that
        // returns a value.
        VECTOR3 v = _V(NAN, NAN, NAN);
        EXPECT_TRUE(standin::currentVertex(*sim, h, 0, group, vertex, v));
        return v;
    }

    void expectAt(UINT group, UINT vertex, double x, double y, double z, const char *what)
    {
        const VECTOR3 v = positionNow(group, vertex);
        EXPECT_NEAR(v.x, x, kTol) << what;
        EXPECT_NEAR(v.y, y, kTol) << what;
        EXPECT_NEAR(v.z, z, kTol) << what;
    }

    // The transforms take these lists by pointer, so they are members rather than locals of one
    // test.
    UINT carriage_grp[1] = {kCarriage};
    UINT arm_grp[1] = {kArm};
    std::vector<std::shared_ptr<MGROUP_TRANSFORM>> parts;
};

TEST_F(Animations, ParentedRotationIsCarriedByTheTranslation)
{
    // Defined before the mesh exists, as a module may do.
    const UINT lift = iface(h).CreateAnimation(0);
    const UINT turn = iface(h).CreateAnimation(0);
    ANIMATIONCOMPONENT_HANDLE carriage = iface(h).AddAnimationComponent(
        lift, 0, 1, keepTransform<MGROUP_TRANSLATE>(0, carriage_grp, 1, _V(0, 10, 0)));
    ASSERT_NE(carriage, nullptr);
    ASSERT_NE(
        iface(h).AddAnimationComponent(
            turn, 0, 1,
            keepTransform<MGROUP_ROTATE>(0, arm_grp, 1, _V(1, 0, 0), _V(0, 1, 0), float(kPi / 2)),
            carriage),
        nullptr);
    // The components above already name mesh 0, so the mesh added now has to get that index.
    ASSERT_EQ(addPartsMesh(), 0u);

    expectAt(kArm, kZ1, 0, 0, 1, "as modelled");
    // Relative to the pivot, (0,0,1) is (-1,0,1); the quarter turn makes that (1,0,1), and adding
    // the pivot back gives (2,0,1).
    iface(h).SetAnimation(turn, 1);
    // About +y through (1,0,0): +z goes toward +x, so (0,0,1) -> (2,0,1) and (3,0,0) -> (1,0,-2).
    expectAt(kArm, kZ1, 2, 0, 1, "turned");
    expectAt(kArm, kX3, 1, 0, -2, "turned");
    // Half of the 10 m lift: the child rises by 5 with its parent and keeps its turn.
    iface(h).SetAnimation(lift, 0.5);
    expectAt(kArm, kZ1, 2, 5, 1, "turned and half lifted");
    expectAt(kCarriage, kZ1, 0, 5, 1, "the carriage itself only lifts");
    // The turn is taken back while the lift still stands at half, so undoing the child must leave
    // the parent's share of the motion alone.
    iface(h).SetAnimation(turn, 0);
    expectAt(kArm, kX3, 3, 5, 0, "lifted only");

    standin::GroupTransform t;
    ASSERT_TRUE(standin::groupTransform(*sim, h, 0, kCarriage, t));
    EXPECT_NEAR(t.t.y, 5, kTol);
    EXPECT_FALSE(standin::groupTransform(*sim, h, 0, 2, t)) << "no third group";
}

TEST_F(Animations, StateMapsOntoTheComponentRangeAndIsStoredUnclamped)
{
    addPartsMesh();
    const UINT a = iface(h).CreateAnimation(0);
    iface(h).AddAnimationComponent(
        a, 0.2, 0.6, keepTransform<MGROUP_TRANSLATE>(0, carriage_grp, 1, _V(10, 0, 0)));
    // The shift is 10 * (state - 0.2) / 0.4, held between 0 and 10: state 0.4 is halfway and gives
    // x = 1 + 5 = 6. Below 0.2 the vertex stays at 1, above 0.6 at 11.
    const struct {
        double state, x;
    } cases[] = {{-1, 1}, {0, 1}, {0.2, 1}, {0.4, 6}, {0.6, 11}, {1, 11}, {2.5, 11}};
    // The states run on one animation without a reset, so each pose also depends on the step from
    // the state before; going from 0.6 to 1 must add nothing.
    for (const auto &c : cases) {
        EXPECT_TRUE(iface(h).SetAnimation(a, c.state));
        EXPECT_NEAR(positionNow(kCarriage, kX1).x, c.x, kTol) << "state " << c.state;
        double stored = NAN;
        ASSERT_TRUE(standin::animationState(*sim, h, a, stored));
        // Compared exactly: 2.5 is handed back as 2.5 although the motion ended at 0.6.
        EXPECT_EQ(stored, c.state);
    }
}

TEST_F(Animations, MotionIsRelativeToTheInitialState)
{
    addPartsMesh();
    // The initial state names the pose the mesh was modelled in. From 0.5, state 1 shifts by (1 -
    // 0.5) * 10 = 5 and state 0 by -5.
    const UINT slide = iface(h).CreateAnimation(0.5);
    iface(h).AddAnimationComponent(
        slide, 0, 1, keepTransform<MGROUP_TRANSLATE>(0, carriage_grp, 1, _V(0, 0, 10)));
    // Modelled at state 1, the arm already has its full factor of 3. State 0.5 means factor 2, so
    // the vertex 2 m from the pivot lands at 1 + 2 * 2/3.
    const UINT grow = iface(h).CreateAnimation(1);
    iface(h).AddAnimationComponent(
        grow, 0, 1, keepTransform<MGROUP_SCALE>(0, arm_grp, 1, _V(1, 0, 0), _V(3, 1, 1)));
    const struct {
        double slide, grow, carriage_z, arm_x;
    } cases[] = {
        {0.5, 1, 0, 3},                 // as modelled
        {1, 1, 5, 3},                   // half the shift beyond the modelled pose
        {0, 1, -5, 3},                  // and back before it
        {0.5, 0, 0, 1 + 2.0 / 3},       // scaled to a third of the modelled size about x = 1
        {0.5, 0.5, 0, 1 + 2 * 2.0 / 3}, // factor 2 of 3
    };
    for (const auto &c : cases) {
        iface(h).SetAnimation(slide, c.slide);
        iface(h).SetAnimation(grow, c.grow);
        EXPECT_NEAR(positionNow(kCarriage, kZ1).z, 1 + c.carriage_z, kTol) << c.slide;
        EXPECT_NEAR(positionNow(kArm, kX3).x, c.arm_x, kTol) << c.grow;
    }
}

// Turn and shift don't commute, so the final position tells which was applied first. Growing,
// (0,0,1) turns to (1,0,0) and shifts to (11,0,0); the other order would give (1,0,-10).
// Shrinking, it shifts to (-10,0,1) and turns back to (-1,0,-10); the other order would give
// (-11,0,0).
TEST_F(Animations, ComponentsApplyInOrderWhenGrowingAndInReverseWhenShrinking)
{
    addPartsMesh();
    // A quarter turn about +y through the origin, then a shift along +x, on one group.
    const auto rig = [&](double initial) {
        const UINT a = iface(h).CreateAnimation(initial);
        iface(h).AddAnimationComponent(
            a, 0, 1,
            keepTransform<MGROUP_ROTATE>(0, arm_grp, 1, _V(0, 0, 0), _V(0, 1, 0), float(kPi / 2)));
        iface(h).AddAnimationComponent(
            a, 0, 1, keepTransform<MGROUP_TRANSLATE>(0, arm_grp, 1, _V(10, 0, 0)));
        return a;
    };
    const UINT up = rig(0);
    iface(h).SetAnimation(up, 1);
    expectAt(kArm, kZ1, 11, 0, 0, "turned, then shifted");
    // Puts the arm back in its modelled pose, since the second rig moves the same group and its
    // expected numbers start from there.
    iface(h).SetAnimation(up, 0);
    const UINT down = rig(1);
    iface(h).SetAnimation(down, 0);
    expectAt(kArm, kZ1, -1, 0, -10, "shifted back, then turned back");
}

TEST_F(Animations, ComponentsMoveOnlyTheGroupsOfTheirOwnMesh)
{
    // The same file twice, as meshes 0 and 1, so group numbers alone can't tell them apart.
    addPartsMesh();
    addPartsMesh();
    const UINT a = iface(h).CreateAnimation(0);
    iface(h).AddAnimationComponent(
        a, 0, 1, keepTransform<MGROUP_TRANSLATE>(1, carriage_grp, 1, _V(0, 7, 0)));
    iface(h).SetAnimation(a, 1);
    VECTOR3 v;
    // Asked directly because positionNow looks only at mesh 0.
    ASSERT_TRUE(standin::currentVertex(*sim, h, 1, kCarriage, kX1, v));
    EXPECT_NEAR(v.y, 7, kTol);
    expectAt(kCarriage, kX1, 1, 0, 0, "the same group of the other mesh stays");
    expectAt(kArm, kX1, 1, 0, 0, "another group of no component stays");
}

TEST_F(Animations, ANullGroupListMovesTheWholeMeshAndAnEmptyOneNone)
{
    // A lift without a list (the whole mesh) and one with an empty list, each carrying a
    // turn of the arm. The arm is carried by its parent and, under the whole-mesh lift,
    // moved by it again as one of the mesh's groups.
    addPartsMesh();
    UINT *const whole = nullptr;
    // One element only because an array can't have none; the count passed below is 0 in both
    // cases, so just the pointer differs.
    UINT none[1] = {};
    const struct {
        const char *name;
        UINT *groups;
        double carriage_y, arm_y;
    } cases[] = {{"null list", whole, 10, 20}, {"empty list", none, 0, 10}};
    // With the null list the arm gets 10 from its parent and 10 more as a group of the mesh, 20 in
    // all. With the empty list only the parent's 10 remains and the carriage stays at 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const UINT lift = iface(h).CreateAnimation(0);
        ANIMATIONCOMPONENT_HANDLE parent = iface(h).AddAnimationComponent(
            lift, 0, 1, keepTransform<MGROUP_TRANSLATE>(0, c.groups, 0, _V(0, 10, 0)));
        const UINT turn = iface(h).CreateAnimation(0);
        iface(h).AddAnimationComponent(
            turn, 0, 1,
            keepTransform<MGROUP_ROTATE>(0, arm_grp, 1, _V(1, 0, 0), _V(0, 1, 0), float(kPi / 2)),
            parent);
        iface(h).SetAnimation(lift, 1);
        iface(h).SetAnimation(turn, 1);
        expectAt(kCarriage, kZ1, 0, c.carriage_y, 1, "the carriage, in no list");
        expectAt(kArm, kZ1, 2, c.arm_y, 1, "the arm, turned about its carried pivot");
        // Both animations stay on the vessel, so they go back to 0 or their motion would add to
        // the next case.
        iface(h).SetAnimation(lift, 0);
        iface(h).SetAnimation(turn, 0);
    }
}

TEST_F(Animations, EmptyRangeJumpsInsteadOfDividingByZero)
{
    addPartsMesh();
    const UINT a = iface(h).CreateAnimation(0);
    // Start and end are both 0.5, so a plain (state - start) / (end - start) would divide by zero.
    // The whole shift has to happen between 0.4 and 0.6.
    iface(h).AddAnimationComponent(
        a, 0.5, 0.5, keepTransform<MGROUP_TRANSLATE>(0, carriage_grp, 1, _V(0, 4, 0)));
    iface(h).SetAnimation(a, 0.4);
    EXPECT_NEAR(positionNow(kCarriage, kX1).y, 0, kTol);
    iface(h).SetAnimation(a, 0.6);
    EXPECT_NEAR(positionNow(kCarriage, kX1).y, 4, kTol);
}

TEST_F(Animations, UnknownIdsAreRefused)
{
    addPartsMesh();
    // No animation exists yet, so any id is unknown.
    EXPECT_FALSE(iface(h).SetAnimation(3, 1));
    EXPECT_EQ(iface(h).AddAnimationComponent(
                  3, 0, 1, keepTransform<MGROUP_TRANSLATE>(0, carriage_grp, 1, _V(1, 0, 0))),
              nullptr);
    const UINT a = iface(h).CreateAnimation(0);
    // Here the id is good and only the transform is missing.
    EXPECT_EQ(iface(h).AddAnimationComponent(a, 0, 1, nullptr), nullptr);
    // The refused calls must leave nothing behind: one animation, without components. The size is
    // asserted before the element is read.
    ASSERT_EQ(standin::animations(*sim, h).size(), 1u);
    EXPECT_EQ(standin::animations(*sim, h)[0].component_count, 0u);
}

TEST_F(Animations, AnimatedMeshIsWrittenInItsCurrentPose)
{
    addPartsMesh();
    const UINT a = iface(h).CreateAnimation(0);
    iface(h).AddAnimationComponent(
        a, 0, 1,
        keepTransform<MGROUP_ROTATE>(0, arm_grp, 1, _V(0, 0, 0), _V(0, 1, 0), float(kPi / 2)));
    iface(h).SetAnimation(a, 1);
    const std::string path = folder.path("posed.msh");
    std::string error;
    ASSERT_TRUE(standin::writeAnimatedMesh(*sim, h, 0, path, &error)) << error;
    standin::Mesh posed;
    ASSERT_TRUE(standin::readMesh(path, posed, &error)) << error;
    // Asserted because both groups are indexed below.
    ASSERT_EQ(posed.groups.size(), 2u);
    const standin::MeshVertex &v = posed.groups[kArm].vertices[kZ1];
    // The file is held against the live pose rather than fixed numbers, so writer and host must
    // agree on the same transform.
    const VECTOR3 now = positionNow(kArm, kZ1);
    EXPECT_NEAR(v.pos.x, now.x, 1e-6);
    EXPECT_NEAR(v.pos.z, now.z, 1e-6);
    // The normal (0,0,1) turns with the group.
    EXPECT_NEAR(v.normal.x, 1, 1e-6);
    EXPECT_NEAR(v.normal.z, 0, 1e-6);
    EXPECT_NEAR(posed.groups[kCarriage].vertices[kZ1].pos.z, 1, 1e-6) << "unmoved group";
}

} // namespace

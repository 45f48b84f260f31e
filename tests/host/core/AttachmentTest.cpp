// Parents and children: where a child sits, how it follows, when attaching is refused.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// Builds small worlds of two or three vessels and checks the links between them from both ends.
// The vessels come from one helper with a fixed start, their points are fetched by index, and a
// seated pair is judged by turning both points into global coordinates and comparing place,
// direction and rotation there. Point changes are compared at once where the test asks for an
// immediate effect, and otherwise after a step. Each test has its own fixture, so no link outlives
// the test that made it.
class Attachments : public ::testing::Test
{
protected:
    // The order of these two members matters: sim is built from folder.root(), and as members are
    // destroyed in reverse order, the simulator is gone before the folder object is.
    SimFolder folder;
    standin::Sim sim{folder.root()};

    // Both a landed place and a free position with a turn are filled in for each vessel, so the
    // landed flag alone tells the two kinds of start apart.
    OBJHANDLE make(const char *name, const char *cls, bool landed = true)
    {
        standin::VesselStart s;
        s.landed = landed;
        s.longitude_deg = 20;
        s.latitude_deg = 45;
        s.rpos = _V(7e6, 1e5, 0);
        // The turn has a part about each of the three axes, so seating that works only for an
        // unturned vessel would not pass.
        s.arot = _V(0.4, 0.2, -1.0);
        return sim.createVessel(name, cls, s);
    }
    VESSEL *v(OBJHANDLE h) { return sim.vesselInterface(h); }
    // An index past the end of the list gives nullptr, but v(h) is used without a check, so h must
    // be a vessel that still exists.
    ATTACHMENTHANDLE point(OBJHANDLE h, bool toparent, DWORD i = 0)
    {
        return v(h)->GetAttachmentHandle(toparent, i);
    }
    // A point's place and direction in global coordinates.
    void globalPoint(OBJHANDLE h, ATTACHMENTHANDLE a, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot)
    {
        VECTOR3 p, d, r, o, gd, gr;
        v(h)->GetAttachmentParams(a, p, d, r);
        v(h)->Local2Global(p, pos);
        v(h)->GetGlobalPos(o);
        // Local2Global turns a place, not a direction. The tip p + d is therefore mapped as a
        // place and the mapped p taken away: with p = (0, 10, 0) and d = (0, 2, 0) the tip is (0,
        // 12, 0), and the difference is d in global axes, still 2 long.
        v(h)->Local2Global(_V(p.x + d.x, p.y + d.y, p.z + d.z), gd);
        v(h)->Local2Global(_V(p.x + r.x, p.y + r.y, p.z + r.z), gr);
        dir = sub(gd, pos);
        rot = sub(gr, pos);
    }
    // The child's point on the parent's point, looking back along it, rot matching.
    void expectSeated(OBJHANDLE parent, ATTACHMENTHANDLE pp, OBJHANDLE child, ATTACHMENTHANDLE cp)
    {
        VECTOR3 a, ad, ar, b, bd, br;
        globalPoint(parent, pp, a, ad, ar);
        globalPoint(child, cp, b, bd, br);
        EXPECT_VEC_NEAR(b, a, 1e-3);
        // The child's direction has to be the parent's with its sign turned, while the rotation
        // vectors are equal. Both are differences of large global coordinates, which lose digits,
        // hence a tolerance and not equality.
        EXPECT_VEC_NEAR(bd, _V(-ad.x, -ad.y, -ad.z), 1e-4);
        EXPECT_VEC_NEAR(br, ar, 1e-4);
    }
};

// The rocket starts in free flight and the tower landed, so a landed rocket after the step can
// only have got that state from its parent. The link is read from the parent's point and from the
// child's, since each side must name the other.
TEST_F(Attachments, AChildSitsOnItsPointAndFollowsItWhenMoved)
{
    const OBJHANDLE tower = make("Tower", "Probe"), rocket = make("Rocket", "Rocket", false);
    const ATTACHMENTHANDLE top = point(tower, false), lp = point(rocket, true);
    ASSERT_TRUE(v(tower)->AttachChild(rocket, top, lp));
    EXPECT_EQ(v(tower)->GetAttachmentStatus(top), rocket);
    EXPECT_EQ(v(rocket)->GetAttachmentStatus(lp), tower);
    sim.step(0.1);
    expectSeated(tower, top, rocket, lp);
    standin::VesselInfo info;
    standin::vesselInfo(sim, rocket, info);
    EXPECT_TRUE(info.landed); // carried by a landed parent
    EXPECT_EQ(info.parent, tower);

    // Moved and turned point: the child follows at once, without a step.
    v(tower)->SetAttachmentParams(top, _V(3, 12, -1), _V(1, 0, 0), _V(0, 1, 0));
    expectSeated(tower, top, rocket, lp);
    // Each of the three vectors alone moves it as well; the same numbers again keep it.
    const VECTOR3 changes[][3] = {{_V(3, 12, -1), _V(0, 0, 1), _V(0, 1, 0)},  // direction
                                  {_V(3, 12, -1), _V(0, 0, 1), _V(1, 0, 0)},  // rotation
                                  {_V(2, 11, -1), _V(0, 0, 1), _V(1, 0, 0)},  // place
                                  {_V(2, 11, -1), _V(0, 0, 1), _V(1, 0, 0)}}; // the same
    // Each row differs from the one before in one vector only, the first row from the call above
    // the table: its direction goes from (1, 0, 0) to (0, 0, 1). Reordering the rows would spoil
    // that.
    for (const auto &c : changes) {
        v(tower)->SetAttachmentParams(top, c[0], c[1], c[2]);
        VECTOR3 pos, dir, rot;
        v(tower)->GetAttachmentParams(top, pos, dir, rot);
        // A tolerance of 0 asks for the very numbers that were set, so a point may not rescale or
        // round its vectors.
        EXPECT_VEC_NEAR(pos, c[0], 0);
        EXPECT_VEC_NEAR(dir, c[1], 0);
        EXPECT_VEC_NEAR(rot, c[2], 0);
        expectSeated(tower, top, rocket, lp);
    }

    // And keeps its seat while the planet turns for an hour.
    sim.run(3600, 10);
    expectSeated(tower, top, rocket, lp);
}

// The rocket's turn is measured in the tower's own frame: a place 1 m along its z axis and its
// origin are both mapped into the tower, and their difference is that axis as the tower sees it.
// This takes out the motion of both vessels, so the value from before attaching can be compared
// with the one after the step.
TEST_F(Attachments, ALooseChildKeepsItsTurnAndOnlySnapsIntoPlace)
{
    const OBJHANDLE tower = make("Tower", "Probe"), rocket = make("Rocket", "Rocket", false);
    const ATTACHMENTHANDLE loose =
        v(tower)->CreateAttachment(false, _V(0, 20, 0), _V(0, 1, 0), _V(0, 0, 1), "LOOSE", true);
    VECTOR3 z_before, o;
    v(rocket)->Local2Global(_V(0, 0, 1), z_before);
    v(rocket)->GetGlobalPos(o);
    VECTOR3 in_tower_before, origin_before;
    v(tower)->Global2Local(z_before, in_tower_before);
    v(tower)->Global2Local(o, origin_before);
    // Attaching moves the rocket, so the measurements it is compared with must be complete by
    // here.
    ASSERT_TRUE(v(tower)->AttachChild(rocket, loose, point(rocket, true)));
    sim.step(0.1);
    VECTOR3 z_after, o_after, in_tower_after, origin_after, seat, dummy1, dummy2;
    v(rocket)->Local2Global(_V(0, 0, 1), z_after);
    v(rocket)->GetGlobalPos(o_after);
    v(tower)->Global2Local(z_after, in_tower_after);
    v(tower)->Global2Local(o_after, origin_after);
    EXPECT_VEC_NEAR(sub(in_tower_after, origin_after), sub(in_tower_before, origin_before), 1e-4);
    VECTOR3 lp_global;
    globalPoint(rocket, point(rocket, true), lp_global, dummy1, dummy2);
    globalPoint(tower, loose, seat, dummy1, dummy2);
    // Only the place is compared. expectSeated() would be wrong for a loose point, as it also asks
    // for matching directions, which this child does not take on.
    EXPECT_VEC_NEAR(lp_global, seat, 1e-3);
}

// All attempts share one world, in which the block carries the tower from the start. After each
// one the tower's and the rocket's points must still be free and the block's still hold the tower,
// so that the next attempt starts from the same state and fails for its own reason.
TEST_F(Attachments, RefusedAttachmentsChangeNothing)
{
    const OBJHANDLE tower = make("Tower", "Probe"), block = make("Block", "Block");
    const OBJHANDLE rocket = make("Rocket", "Rocket");
    // The block carries the tower already: the tower may not carry the block.
    ASSERT_TRUE(v(block)->AttachChild(tower, point(block, false), point(tower, true)));
    struct Case {
        const char *what;
        // The lambdas hold the handles by reference and run only in the loop below, while those
        // locals still exist.
        std::function<bool()> attempt;
    } cases[] = {
        {"no child point",
         [&] { return v(tower)->AttachChild(rocket, point(tower, false), nullptr); }},
        {"child refuses",
         [&] {
             // The refusal is set for this one attempt and taken back before returning; left on,
             // it would make the later attempts with this rocket fail for the wrong reason.
             sim.setRefuseAttach(rocket, true);
             const bool r = v(tower)->AttachChild(rocket, point(tower, false), point(rocket, true));
             sim.setRefuseAttach(rocket, false);
             return r;
         }},
        {"child is the parent",
         [&] { return v(tower)->AttachChild(tower, point(tower, false), point(tower, true)); }},
        {"child carries the parent",
         [&] { return v(tower)->AttachChild(block, point(tower, false), point(block, true)); }},
        {"parent point is a point to a parent",
         [&] { return v(tower)->AttachChild(rocket, point(tower, true), point(rocket, true)); }},
        {"child point is a point for children",
         [&] { return v(tower)->AttachChild(rocket, point(tower, false), point(rocket, false)); }},
        {"point of another vessel",
         [&] { return v(tower)->AttachChild(rocket, point(block, false), point(rocket, true)); }},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.attempt()) << c.what;
        EXPECT_EQ(v(tower)->GetAttachmentStatus(point(tower, false)), nullptr) << c.what;
        EXPECT_EQ(v(rocket)->GetAttachmentStatus(point(rocket, true)), nullptr) << c.what;
        EXPECT_EQ(v(block)->GetAttachmentStatus(point(block, false)), tower) << c.what;
    }
}

TEST_F(Attachments, AttachingMovesAChildFromElsewhereAndReleasesAnOccupant)
{
    const OBJHANDLE a = make("A", "Probe"), b = make("B", "Probe");
    const OBJHANDLE r1 = make("R1", "Rocket"), r2 = make("R2", "Rocket");
    ASSERT_TRUE(v(a)->AttachChild(r1, point(a, false), point(r1, true)));
    // The same point of r1 is still held by a, and nobody detaches it first: the new link has to
    // free a's point by itself.
    ASSERT_TRUE(v(b)->AttachChild(r1, point(b, false), point(r1, true)));
    EXPECT_EQ(v(a)->GetAttachmentStatus(point(a, false)), nullptr);
    EXPECT_EQ(v(b)->GetAttachmentStatus(point(b, false)), r1);

    // Here the parent's point is the one in use. The newcomer wins, and r1 must end up with no
    // parent, both by its own point and in its info.
    ASSERT_TRUE(v(b)->AttachChild(r2, point(b, false), point(r2, true)));
    EXPECT_EQ(v(b)->GetAttachmentStatus(point(b, false)), r2);
    EXPECT_EQ(v(r1)->GetAttachmentStatus(point(r1, true)), nullptr);
    standin::VesselInfo info;
    standin::vesselInfo(sim, r1, info);
    EXPECT_EQ(info.parent, nullptr);
}

TEST_F(Attachments, DetachingGivesTheParentsVelocityAndTheSeparationAlongThePointAsGiven)
{
    const OBJHANDLE tower = make("Tower", "Probe"), rocket = make("Rocket", "Rocket");
    ASSERT_TRUE(v(tower)->AttachChild(rocket, point(tower, false), point(rocket, true)));
    // A direction twice the unit's length: the simulator does not make it a unit first.
    v(tower)->SetAttachmentParams(point(tower, false), _V(0, 10, 0), _V(0, 2, 0), _V(0, 0, 1));
    sim.step(0.1);
    standin::VesselInfo carried, parent;
    standin::vesselInfo(sim, rocket, carried);
    // The parent's velocity and rotation are taken before the release, in the same step as it,
    // since the expected velocity is built from them.
    standin::vesselInfo(sim, tower, parent);
    // Carried, the child moves at the parent's own velocity, not the ground's 10 m higher up.
    EXPECT_VEC_NEAR(carried.global_vel, parent.global_vel, 1e-9);
    // Index 1 is the tower's second point for children, which never held anything, so the call has
    // to report false.
    EXPECT_FALSE(v(tower)->DetachChild(v(tower)->GetAttachmentHandle(false, 1), 1.0)); // free point
    ASSERT_TRUE(v(tower)->DetachChild(point(tower, false), 2.0));
    EXPECT_EQ(v(rocket)->GetAttachmentStatus(point(rocket, true)), nullptr);
    // The tower stands level and landed (no turn of its own): its point looks up, so the
    // rocket leaves at the tower's velocity plus 4 m/s straight up.
    standin::VesselInfo freed;
    standin::vesselInfo(sim, rocket, freed);
    const MATRIX3 &r = parent.rotation;
    // The second column of the rotation matrix is the local y axis (0, 1, 0) in global axes, which
    // is the way the point looks.
    const VECTOR3 up = _V(r.m12, r.m22, r.m32);
    // The 4 is the separation speed 2.0 times the direction's length 2. Were the direction made a
    // unit vector first, the rocket would leave at 2 m/s and this would fail.
    EXPECT_VEC_NEAR(freed.global_vel,
                    _V(parent.global_vel.x + 4 * up.x, parent.global_vel.y + 4 * up.y,
                       parent.global_vel.z + 4 * up.z),
                    1e-6);
}

// Points for children and points to a parent are counted apart, each list from 0. Index 0 thus
// means TOP in one list and BOTTOM in the other, and one past the end, 2 and 1 here, gives
// nullptr.
TEST_F(Attachments, PointListsAreIndexedOnTheirOwn)
{
    const OBJHANDLE tower = make("Tower", "Probe");
    EXPECT_EQ(v(tower)->AttachmentCount(false), 2u);
    EXPECT_EQ(v(tower)->AttachmentCount(true), 1u);
    EXPECT_STREQ(v(tower)->GetAttachmentId(point(tower, false, 0)), "TOP"); // module's first
    EXPECT_STREQ(v(tower)->GetAttachmentId(point(tower, false, 1)), "CFGC");
    EXPECT_STREQ(v(tower)->GetAttachmentId(point(tower, true, 0)), "BOTTOM");
    EXPECT_EQ(point(tower, false, 2), nullptr);
    EXPECT_EQ(point(tower, true, 1), nullptr);
}
} // namespace

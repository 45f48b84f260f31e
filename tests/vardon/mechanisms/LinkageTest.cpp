// The claw linkage and the QDA drive cylinder follow the claw and the QDA, step by step.
#include "Geometry.h"
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
using namespace vardon_test;
using namespace geometry;

class LinkageTest : public TowerTest
{
protected:
    VECTOR3 positionNow(unsigned group) const
    {
        VECTOR3 v = {{0, 0, 0}};
        EXPECT_TRUE(standin::currentVertex(*sim, tower, 0, group, 0, v)) << group;
        return v;
    }
    double shownState(UINT anim) const
    {
        double state = -1;
        EXPECT_TRUE(standin::animationState(*sim, tower, anim, state));
        return state;
    }
    OBJHANDLE tower = nullptr;
};

// A full turn's state: 0 and 1 show the same pose.
double turnDistance(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 1 - d);
}

// The QDA's swing at its full travel, degrees, and the drive cylinder rod's full stroke, m.
// As modelled, the rod end stands on fixture group 10's point, the QDA's point that holds it
// on group 28's.
constexpr double qda_swing_deg = 60;
constexpr double rod_stroke_m = 5;

// Where the cylinder holds the rod end for a QDA position: the QDA's anchor turned with the
// QDA's whole travel, its short retraction at the start included.
VECTOR3 rodEndFor(double qda)
{
    return aboutVertical(fixtureVertex(28), qda_pivot, qda_swing_deg * qda);
}

struct CylinderStates {
    double swing, stroke;
};
// The states that put the modelled rod end there: the cylinder turns from its modelled line
// (+x from its hinge) onto the rod end, toward +z, as a share of a full turn, and the rod
// retracts by what the cylinder shortens, as a share of its stroke.
CylinderStates cylinderStatesFor(double qda)
{
    const VECTOR3 to = rodEndFor(qda);
    const double dx = to.x - cylinder_base.x, dz = to.z - cylinder_base.z;
    double turn = std::atan2(dz, dx) / (2 * pi);
    if (turn < 0)
        turn += 1;
    const double shortened_m =
        distanceBetween(fixtureVertex(10), cylinder_base) - std::sqrt(dx * dx + dz * dz);
    return {turn, shortened_m / rod_stroke_m};
}

TEST_F(LinkageTest, ClawLinkStatesFollowTheClawPosition)
{
    // Worked out by hand from the linkage's triangle for each claw position.
    const struct {
        double claw, link_a, link_b;
    } cases[] = {{0, 0, 0}, {0.5, 0.023849, 0.865404}, {1, 0.986076, 0.767491}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.claw);
        newWorld();
        char line[64];
        std::snprintf(line, sizeof line, "CLAW 0 %.3f 0 0", c.claw);
        tower = loadTower({line});
        // An unknown claw code (no scenario holds one) keeps the claw where the scenario put it.
        towerFor(tower).claw_status = 9;
        stepFor(1.0);
        const vardon &t = towerFor(tower);
        EXPECT_LT(turnDistance(t.claw_link_a_proc, c.link_a), 1e-6);
        EXPECT_LT(turnDistance(t.claw_link_b_proc, c.link_b), 1e-6);
        for (double s : {t.claw_link_a_proc, t.claw_link_b_proc}) {
            EXPECT_GE(s, 0);
            EXPECT_LE(s, 1);
        }
        EXPECT_EQ(shownState(t.anim_claw_link_a), t.claw_link_a_proc);
        EXPECT_EQ(shownState(t.anim_claw_link_b), t.claw_link_b_proc);
    }
}

TEST_F(LinkageTest, DriveCylinderStatesFollowTheQdaPosition)
{
    for (double qda : {0.0, 0.025, 0.5, 1.0}) {
        SCOPED_TRACE(qda);
        newWorld();
        char line[96];
        std::snprintf(line, sizeof line, "ARMPRC 0.5 0 0 0 %.3f %.3f", qda, 1 - qda);
        tower = loadTower({line});
        // An unknown QDA code (no scenario holds one) keeps the QDA where the scenario put it.
        towerFor(tower).qda_status = 9;
        stepFor(1.0);
        const vardon &t = towerFor(tower);
        const CylinderStates expected = cylinderStatesFor(qda);
        EXPECT_NEAR(t.qda_ram_swing_proc, expected.swing, 1e-6);
        EXPECT_NEAR(t.qda_ram_stroke_proc, expected.stroke, 1e-6);
        EXPECT_EQ(shownState(t.anim_qda_ram_swing), t.qda_ram_swing_proc);
        EXPECT_EQ(shownState(t.anim_qda_ram_stroke), t.qda_ram_stroke_proc);
    }
}

TEST_F(LinkageTest, BothLinksHoldTheKneeOverTheClawsWholeTravel)
{
    tower = loadTower({"CLAW 1 0 0 0"});
    const VECTOR3 knee_at_rest = positionNow(26);
    double knee_travel = 0;
    for (int i = 0; i < 24; ++i) {
        stepFor(0.25);
        SCOPED_TRACE(towerFor(tower).claw_proc);
        // Each side's knee as carried by link a and by link b.
        EXPECT_LT(distanceBetween(positionNow(26), positionNow(27)), 1e-3);
        EXPECT_LT(distanceBetween(positionNow(24), positionNow(25)), 1e-3);
        knee_travel = std::max(knee_travel, distanceBetween(positionNow(26), knee_at_rest));
    }
    EXPECT_EQ(towerFor(tower).claw_status, 2);
    EXPECT_GT(knee_travel, 1.0);
}

TEST_F(LinkageTest, RodEndStaysOnTheQdaAnchorOverTheQdasWholeTravel)
{
    tower = loadTower({"ARMSTS 0 0 0 1"});
    const VECTOR3 anchor_at_rest = positionNow(28);
    double anchor_travel = 0;
    // Steps of 1/80 of the travel, so that one ends where the QDA starts to swing.
    for (int i = 0; i < 84; ++i) {
        stepFor(0.0625);
        const double qda = shownState(towerFor(tower).anim_qda);
        SCOPED_TRACE(qda);
        // The rod end is where the cylinder holds it, to the millimetre; the QDA lags that by
        // the 1.5 degrees of its travel spent on its retraction, then makes it up.
        EXPECT_LT(distanceBetween(positionNow(10), rodEndFor(qda)), 1e-3);
        EXPECT_LT(distanceBetween(positionNow(10), positionNow(28)), 0.11);
        anchor_travel = std::max(anchor_travel, distanceBetween(positionNow(28), anchor_at_rest));
    }
    EXPECT_EQ(towerFor(tower).qda_status, 2);
    EXPECT_GT(anchor_travel, 3.0);
    // Swung out all the way, the QDA holds the rod end itself again.
    EXPECT_LT(distanceBetween(positionNow(10), positionNow(28)), 1e-3);
}

} // namespace

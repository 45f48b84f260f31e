// The rig as the host shows it: where the mesh groups go for given animation states. The
// states come from a scenario, which the tower shows as soon as it is read.
#include "Geometry.h"
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <cstdio>

namespace
{
using namespace vardon_test;
using namespace geometry;

// Positions of the eleven parts as a scenario stores them.
struct Pose {
    double slew = 0.5, arms = 0, carriage = 0, cable = 0, qda = 0, qda_mate = 1;
    double claw = 0, link_a = 0, link_b = 0;
};

std::vector<std::string> PoseLines(const Pose &p)
{
    char armprc[128], claw[96];
    std::snprintf(armprc, sizeof armprc, "ARMPRC %.6f %.6f %.6f %.6f %.6f %.6f", p.slew, p.arms,
                  p.carriage, p.cable, p.qda, p.qda_mate);
    std::snprintf(claw, sizeof claw, "CLAW 9 %.6f %.6f %.6f", p.claw, p.link_a, p.link_b);
    return {armprc, claw};
}

const VECTOR3 arm_pivot = {{-0.024, 0, -16.357}};
const VECTOR3 qda_pivot = {{6.52, 0, -36.883}};
const VECTOR3 mate_hinge = {{0, 25.116, -7.387}};

class RigTest : public TowerTest
{
protected:
    void Show(const Pose &p)
    {
        NewWorld();
        tower = LoadTower(PoseLines(p));
    }
    VECTOR3 Now(unsigned group, unsigned vertex = 0) const
    {
        VECTOR3 v = {{0, 0, 0}};
        EXPECT_TRUE(standin::currentVertex(*sim, tower, 0, group, vertex, v)) << group;
        return v;
    }
    void ExpectAt(unsigned group, const VECTOR3 &where, double tol = 1e-5) const
    {
        const VECTOR3 v = Now(group);
        EXPECT_LT(Distance(v, where), tol)
            << "group " << group << " at (" << v.x << ", " << v.y << ", " << v.z << "), expected ("
            << where.x << ", " << where.y << ", " << where.z << ")";
    }
    void ExpectModelled(unsigned group) const { ExpectAt(group, FixtureVertex(group)); }

    OBJHANDLE tower = nullptr;
};

TEST_F(RigTest, CentredSlewAndClosedArmsShowTheModelledPose)
{
    // Every part at the state the mesh is modelled at (the QDA mate at 0 too).
    Pose p;
    p.qda_mate = 0;
    Show(p);
    for (unsigned g = 0; g < fixture_group_count; ++g)
        ExpectModelled(g);
}

TEST_F(RigTest, LoweredCarriageTakesTheArmsDownWithIt)
{
    Pose p;
    p.carriage = 1;
    p.cable = 1;
    Show(p);
    for (unsigned g : {9u, 1u, 0u})
        ExpectAt(g, Plus(FixtureVertex(g), _V(0, -100, 0)));
    // The cable stretches about its anchor height.
    const VECTOR3 cable = FixtureVertex(4);
    ExpectAt(4, _V(cable.x, 143.61 + (cable.y - 143.61) * 21.408, cable.z), 1e-4);
}

TEST_F(RigTest, SlewAndArmsTurnAboutTheArmPivot)
{
    const struct {
        double slew, arms, first_deg, second_deg;
    } cases[] = {
        {1, 0, 60, 60},    // right stop
        {0, 0, -60, -60},  // left stop
        {0.5, 1, -30, 30}, // arms open
        {1, 1, 30, 90},    // both
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.slew) + " " + std::to_string(c.arms));
        Pose p;
        p.slew = c.slew;
        p.arms = c.arms;
        Show(p);
        ExpectAt(1, AboutVertical(FixtureVertex(1), arm_pivot, c.first_deg));
        ExpectAt(0, AboutVertical(FixtureVertex(0), arm_pivot, c.second_deg));
    }
}

TEST_F(RigTest, QdaRetractsFirstThenSwings)
{
    const struct {
        double qda, retracted_m, swing_deg;
    } cases[] = {{0.0125, 0.5, 0}, {0.025, 1, 0}, {0.5125, 1, 30}, {1, 1, 60}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qda);
        Pose p;
        p.qda = c.qda;
        Show(p);
        ExpectAt(28, AboutVertical(FixtureVertex(28), qda_pivot, c.swing_deg));
        for (unsigned g : {2u, 37u})
            ExpectAt(g, AboutVertical(Plus(FixtureVertex(g), _V(0, 0, -c.retracted_m)), qda_pivot,
                                      c.swing_deg));
        // The claw rides on the QDA.
        ExpectAt(23, AboutVertical(FixtureVertex(23), qda_pivot, c.swing_deg));
    }
}

TEST_F(RigTest, QdaMateTiltsThenPushes)
{
    const struct {
        double mate, tilt_deg, push_m;
    } cases[] = {{0, 0, 0}, {0.5, 0, 0}, {0.8, 0, 0}, {0.85, -25, 0}, {0.9, -50, 0}, {1, -50, 1.3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mate);
        Pose p;
        p.qda_mate = c.mate;
        Show(p);
        ExpectAt(35, AboutLateral(FixtureVertex(35), mate_hinge, c.tilt_deg));
        ExpectAt(33, Plus(FixtureVertex(33), _V(0, 0, c.push_m)));
        // The mate does not swing with the QDA.
        ExpectModelled(28);
    }
}

TEST_F(RigTest, ClawSlidesAndItsLinksTurnFullCircles)
{
    Pose p;
    p.claw = 1;
    Show(p);
    ExpectAt(23, Plus(FixtureVertex(23), _V(0, 0, -6.7)));
    // Link a rides on the claw; link b stays on the QDA.
    ExpectAt(26, Plus(FixtureVertex(26), _V(0, 0, -6.7)));
    ExpectModelled(27);

    Pose full_turn;
    full_turn.link_a = 1;
    full_turn.link_b = 1;
    Show(full_turn);
    for (unsigned g : {24u, 25u, 26u, 27u})
        ExpectModelled(g);
}

} // namespace

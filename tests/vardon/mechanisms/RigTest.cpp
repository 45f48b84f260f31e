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

// Where the rig puts a group's first vertex at a pose: the chain of motions of the components
// that list it, and of their parents; a group no component lists stays as modelled.
VECTOR3 RigSays(unsigned g, const Pose &p)
{
    const auto clamp01 = [](double u) { return u < 0 ? 0.0 : (u > 1 ? 1.0 : u); };
    const VECTOR3 v = FixtureVertex(g);
    const VECTOR3 lowered = _V(0, -100 * p.carriage, 0);
    const double slew_deg = (p.slew - 0.5) * 120;
    const double swing_deg = 60 * clamp01((p.qda - 0.025) / 0.975);
    const double retracted_m = clamp01(p.qda / 0.025);
    const double tilt_deg = -50 * clamp01((p.qda_mate - 0.8) / 0.1);
    const double push_m = 1.3 * clamp01((p.qda_mate - 0.9) / 0.1);
    const VECTOR3 on_claw = _V(v.x, v.y, v.z - 6.7 * p.claw);
    switch (g) {
    case 9:
        return Plus(v, lowered);
    case 4:
        return _V(v.x, 143.61 + (v.y - 143.61) * (1 + p.cable * (21.408 - 1)), v.z);
    case 1:
    case 0: {
        const double arm_deg = (g == 1 ? -30 : 30) * p.arms;
        return AboutVertical(Plus(v, lowered), Plus(arm_pivot, lowered), slew_deg + arm_deg);
    }
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 27: // the b links turn full circles on the QDA
    case 38:
    case 40:
    case 25:
    case 39:
    case 41:
        return AboutVertical(v, qda_pivot, swing_deg);
    case 2:
    case 37:
        return AboutVertical(_V(v.x, v.y, v.z - retracted_m), qda_pivot, swing_deg);
    case 23:
    case 26: // the a links turn full circles on the claw
    case 24:
        return AboutVertical(on_claw, qda_pivot, swing_deg);
    case 35:
        return AboutLateral(v, mate_hinge, tilt_deg);
    case 33:
    case 36:
    case 44:
        return _V(v.x, v.y, v.z + push_m);
    default: // the lattice, the mount, the base, the rams at rest and the rest
        return v;
    }
}

TEST_F(RigTest, EveryGroupIsWhereTheRigSaysAtEveryState)
{
    // Each part through its range, the others cycling with other periods, so that every
    // value meets several of the others'; the links only at whole turns.
    const double slews[] = {0, 0.25, 0.5, 0.8, 1}, arms[] = {0, 0.5, 1}, carriages[] = {0, 0.4, 1},
                 cables[] = {0, 1}, qdas[] = {0, 0.0125, 0.5, 1}, mates[] = {0, 0.85, 0.95, 1},
                 claws[] = {0, 0.5, 1}, links[] = {0, 1};
    for (unsigned i = 0; i < 12; ++i) {
        Pose p;
        p.slew = slews[i % 5];
        p.arms = arms[i % 3];
        p.carriage = carriages[(i / 2) % 3];
        p.cable = cables[(i / 3) % 2];
        p.qda = qdas[i % 4];
        p.qda_mate = mates[(i / 4) % 4];
        p.claw = claws[(i + 1) % 3];
        p.link_a = links[i % 2];
        p.link_b = links[(i / 2) % 2];
        SCOPED_TRACE("pose " + std::to_string(i));
        Show(p);
        for (unsigned g = 0; g < fixture_group_count; ++g)
            ExpectAt(g, RigSays(g, p), 1e-4);
    }
}

} // namespace

// Towers come and go as the simulator makes and deletes them; each keeps its own state.
#include "TowerWorld.h"
#include "standin/Visuals.h"

namespace
{
using namespace vardon_test;

class LifecycleTest : public TowerTest
{
};

TEST_F(LifecycleTest, EachTowerHasItsOwnRecordAndKeepsWorkingWhenTheOtherGoes)
{
    // Both towers open their arms, from different places; one is deleted half-way.
    loadScenario({landedShip("A", "vardon", {"ARMSTS 0 1 0 0"}),
                  landedShip("B", "vardon", {"ARMSTS 0 1 0 0", "ARMPRC 0.5 0.25 0 0 0 1"}, 0.01)});
    OBJHANDLE a = sim->vesselByName("A");
    OBJHANDLE b = sim->vesselByName("B");
    vardon &tower_a = towerFor(a);
    vardon &tower_b = towerFor(b);
    ASSERT_NE(&tower_a, &tower_b);

    // The arms travel 0.5 in this second: A goes from 0 to 0.5, B from its stored 0.25 to 0.75.
    // The different starts would expose a state shared between the towers.
    stepFor(1.0);
    EXPECT_DOUBLE_EQ(tower_a.arms_proc, 0.5);
    EXPECT_DOUBLE_EQ(tower_b.arms_proc, 0.75);

    // tower_a refers to A's own record, so nothing below may read it; only the handle is used
    // again, to ask whether the vessel still exists.
    ASSERT_TRUE(oapiDeleteVessel(a));
    stepFor(1.0);
    EXPECT_FALSE(sim->isVessel(a));
    stepFor(1.0);

    // Another 0.5 would carry B from 0.75 past the end; it must stop at exactly 1.0, its status
    // gone from 1 to 2.
    EXPECT_EQ(tower_b.arms_status, 2);
    EXPECT_DOUBLE_EQ(tower_b.arms_proc, 1.0);
    // Starts outside the 0 to 1 range, so a state never written cannot pass.
    double shown = -1;
    ASSERT_TRUE(standin::animationState(*sim, b, tower_b.anim_arms, shown));
    EXPECT_DOUBLE_EQ(shown, 1.0);
}

TEST_F(LifecycleTest, TowersMadeAtRunTimeAreDefinedInFull)
{
    OBJHANDLE first = createTower("First");
    OBJHANDLE second = createTower("Second", standin::VesselStart{true, 0.02, 0, 0, 0});
    EXPECT_EQ(standin::animations(*sim, first).size(), 11u);
    EXPECT_EQ(standin::animations(*sim, second).size(), 11u);
    ASSERT_TRUE(oapiDeleteVessel(first));
    stepFor(0.1);
    EXPECT_FALSE(sim->isVessel(first));
    EXPECT_TRUE(sim->isVessel(second));
    stepFor(0.1);
}

} // namespace

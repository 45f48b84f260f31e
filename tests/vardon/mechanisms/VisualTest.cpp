// A tower that leaves the camera's view and comes back: its fresh visual shows the states the
// tower has stored, whatever the host showed before.
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <string>
#include <vector>

namespace
{
using namespace vardon_test;

// The fixture mesh's cable group.
constexpr unsigned cable_group = 4;

class VisualTest : public TowerTest
{
protected:
    std::vector<VECTOR3> cableNow(OBJHANDLE h) const
    {
        std::vector<VECTOR3> at(standin::vertexCount(*sim, h, 0, cable_group));
        for (size_t i = 0; i < at.size(); ++i)
            EXPECT_TRUE(
                standin::currentVertex(*sim, h, 0, cable_group, static_cast<UINT>(i), at[i]));
        return at;
    }
    void recreate(OBJHANDLE h)
    {
        ASSERT_TRUE(standin::hideVessel(*sim, h));
        ASSERT_FALSE(standin::hideVessel(*sim, h)) << "no visual left to take";
        ASSERT_TRUE(standin::showVessel(*sim, h));
        ASSERT_FALSE(standin::showVessel(*sim, h)) << "in view already";
    }
};

TEST_F(VisualTest, TheCableShowsItsStoredStateAgain)
{
    // While the carriage runs, the steps drive the cable from it; its stored state returns
    // with the visual.
    OBJHANDLE h = loadTower({"ARMSTS 0 0 1 0", "ARMPRC 0.5 0 0 0.6 0 1"});
    const vardon &t = towerFor(h);
    stepFor(1.0);
    ASSERT_DOUBLE_EQ(t.carriage_proc, 0.1);
    ASSERT_DOUBLE_EQ(shownState(h, t.anim_carriage_cable), 0.1);
    recreate(h);
    EXPECT_EQ(shownState(h, t.anim_carriage_cable), 0.6);
    EXPECT_DOUBLE_EQ(shownState(h, t.anim_carriage), 0.1);
    const std::vector<VECTOR3> cable = cableNow(h);

    // The mesh stands as that of a tower read with these states.
    newWorld();
    OBJHANDLE read = loadTower({"ARMPRC 0.5 0 0.1 0.6 0 1"});
    const std::vector<VECTOR3> expected = cableNow(read);
    ASSERT_EQ(cable.size(), expected.size());
    ASSERT_FALSE(cable.empty());
    for (size_t i = 0; i < cable.size(); ++i) {
        EXPECT_NEAR(cable[i].x, expected[i].x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(cable[i].y, expected[i].y, 1e-9) << "vertex " << i;
        EXPECT_NEAR(cable[i].z, expected[i].z, 1e-9) << "vertex " << i;
    }
}

struct Stored {
    const char *name;
    double vardon::*state;
    UINT vardon::*anim;
};
const Stored stored[] = {
    {"slew", &vardon::slew_proc, &vardon::anim_slew},
    {"arms", &vardon::arms_proc, &vardon::anim_arms},
    {"carriage", &vardon::carriage_proc, &vardon::anim_carriage},
    {"cable", &vardon::cable_proc, &vardon::anim_carriage_cable},
    {"qda", &vardon::qda_proc, &vardon::anim_qda},
    {"claw", &vardon::claw_proc, &vardon::anim_claw},
    {"claw link a", &vardon::claw_link_a_proc, &vardon::anim_claw_link_a},
    {"claw link b", &vardon::claw_link_b_proc, &vardon::anim_claw_link_b},
    {"qda mate", &vardon::qda_mate_proc, &vardon::anim_qda_mate},
    {"qda ram swing", &vardon::qda_ram_swing_proc, &vardon::anim_qda_ram_swing},
    {"qda ram stroke", &vardon::qda_ram_stroke_proc, &vardon::anim_qda_ram_stroke},
};

TEST_F(VisualTest, AFreshVisualShowsEveryStoredState)
{
    OBJHANDLE h = loadTower();
    vardon &t = towerFor(h);
    // States the host has not been shown: each its own.
    double value = 0.05;
    for (const Stored &s : stored) {
        t.*s.state = value;
        value += 0.08;
    }
    recreate(h);
    for (const Stored &s : stored)
        EXPECT_EQ(shownState(h, t.*s.anim), t.*s.state) << s.name;
}

} // namespace

// Several towers and one returning vessel: only one takes it, and a tower whose held vessel
// another parent takes no longer holds it.
#include "OperationsWorld.h"
#include <sstream>
#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
constexpr double dt_s = 0.02;
constexpr double sink_mps = 8;

class SharedVessel : public OperationsTest
{
protected:
    // Catching switched on with key B at each tower, each with the focus in turn.
    void catchOnAt(const std::vector<OBJHANDLE> &towers)
    {
        for (OBJHANDLE t : towers) {
            sim->setFocus(t);
            pressCatch();
        }
    }
    OBJHANDLE onArms(OBJHANDLE t) const
    {
        return iface(t).GetAttachmentStatus(towerFor(t).catch_attach);
    }
    // The tower's "PRMS" line of a save of the world.
    std::string savedPrms(const std::string &tower)
    {
        const std::string path = folder.root() + "/Scenarios/shared.scn";
        std::string error;
        EXPECT_TRUE(sim->saveScenario(path, &error)) << error;
        std::istringstream in(folder.read("Scenarios/shared.scn"));
        bool in_block = false;
        for (std::string line; std::getline(in, line);) {
            if (line == tower + ":vardon")
                in_block = true;
            else if (in_block && line.rfind("  PRMS ", 0) == 0)
                return line.substr(7);
        }
        return "";
    }
};

TEST_F(SharedVessel, ThreeTowersCatchingOneVesselOnlyOneTakesIt)
{
    // Three towers on one spot see the vessel alike and would all take it in one step.
    standin::VesselStart start;
    start.altitude_m = 0;
    const std::vector<OBJHANDLE> towers = {tower_h, createTower("Tower-B", start),
                                           createTower("Tower-C", start)};
    OBJHANDLE lander = dropLander("Lander", fromPivot(20, 15, catch_top_m + 30), sink_mps);
    catchOnAt(towers);
    int captured_at = -1;
    for (int i = 0; i < 2000 && (captured_at < 0 || i < captured_at + 300); ++i) {
        if (tower().catch_held == 0)
            steer(lander, sink_mps);
        else
            sim->setThrottle(lander, 0);
        stepFor(dt_s);
        if (captured_at < 0 && tower().catch_held == 1)
            captured_at = i;
        for (OBJHANDLE other : {towers[1], towers[2]}) {
            ASSERT_EQ(towerFor(other).catch_held, 0) << "step " << i;
            ASSERT_EQ(onArms(other), nullptr) << "step " << i;
        }
    }
    ASSERT_GE(captured_at, 0);
    EXPECT_EQ(onArms(tower_h), lander);
    EXPECT_EQ(tower().catch_held, 1);
    // The others wait for a vessel of their own: arms open, carriage at the top.
    for (OBJHANDLE other : {towers[1], towers[2]}) {
        EXPECT_EQ(towerFor(other).arms_proc, 1);
        EXPECT_EQ(towerFor(other).carriage_proc, 0);
    }
    EXPECT_EQ(savedPrms("Tower-B").back(), '0');
    EXPECT_EQ(savedPrms("Tower").back(), '1');
}

TEST_F(SharedVessel, AHeldVesselTakenByAnotherParentIsNoLongerHeld)
{
    // Held on the arms, catching off, as a saved scenario brings it back.
    folder.writeClass("Held", returnerClass(craft_mass_kg));
    ClassSpec crane;
    crane.points.push_back({false, {{0, 0, 0}}, {{0, -1, 0}}, {{0, 0, 1}}, "HOOK"});
    folder.writeClass("Crane", crane);
    loadScenario({landedShip("Tower", "vardon",
                             {"ARMSTS 6 0 4 0", "ARMPRC 0.5 0 0.3 0.3 0 1", "PRMS 12 0 1"}),
                  landedShip("Held", "Held", {"ATTACHED 0:1,Tower"}),
                  landedShip("Crane", "Crane", {}, 0.001)});
    tower_h = sim->vesselByName("Tower");
    const OBJHANDLE held = sim->vesselByName("Held");
    stepFor(dt_s);
    ASSERT_EQ(onArms(tower_h), held);
    ASSERT_EQ(tower().catch_held, 1);

    VESSEL &c = iface(sim->vesselByName("Crane"));
    ASSERT_TRUE(c.AttachChild(held, c.GetAttachmentHandle(false, 0), parentPoint(held, "ARM")));
    stepFor(dt_s);
    EXPECT_EQ(onArms(tower_h), nullptr);
    EXPECT_EQ(tower().catch_held, 0);
    EXPECT_EQ(savedPrms("Tower"), "12.000 0.000 0");
    // Opening the arms then lets go of nothing.
    standin::tapKey(*sim, OAPI_KEY_3);
    stepFor(dt_s, 100);
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(*sim, held, info));
    EXPECT_EQ(info.parent, sim->vesselByName("Crane"));
}

} // namespace
} // namespace vardon_test

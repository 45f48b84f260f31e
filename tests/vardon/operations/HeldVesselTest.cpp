// A vessel held on the arms, as a saved scenario brings it back: how it hangs, what the catch
// does while it is held, and when the arms let it go.
#include "OperationsWorld.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
constexpr double pi = 3.14159265358979323846;
// The slew state spans 120 degrees, centred on +z.
constexpr double slew_span_rad = 120 * pi / 180;
constexpr double carriage_travel_m = 100;
// Far beyond the catch's reach, degrees of longitude east of the tower.
constexpr double far_away_deg = 0.02;

class HeldVessel : public OperationsTest
{
protected:
    // The tower with these lines, a vessel held on its catch point, and far away a vessel the
    // catch may be told to look for.
    void loadHeld(const std::vector<std::string> &tower_lines)
    {
        folder.writeClass("Held", returnerClass(craft_mass_kg));
        loadScenario({landedShip("Tower", "vardon", tower_lines),
                      landedShip("Held", "Held", {"ATTACHED 0:1,Tower"}),
                      landedShip("Far", "Held", {}, far_away_deg)});
        tower_h = sim->vesselByName("Tower");
        held = sim->vesselByName("Held");
        sim->setFocus(tower_h);
        ASSERT_EQ(catchPointVessel(), held);
    }
    // A direction of a vessel's frame in tower coordinates; a long lever keeps the rounding
    // of global positions small.
    VECTOR3 directionInTower(OBJHANDLE v, const VECTOR3 &d) const
    {
        const double lever_m = 1000;
        const VECTOR3 tip = inTower(v, _V(d.x * lever_m, d.y * lever_m, d.z * lever_m));
        const VECTOR3 base = inTower(v, _V(0, 0, 0));
        return _V((tip.x - base.x) / lever_m, (tip.y - base.y) / lever_m,
                  (tip.z - base.z) / lever_m);
    }
    void expectNear(const VECTOR3 &v, const VECTOR3 &expected, double tol) const
    {
        EXPECT_NEAR(v.x, expected.x, tol);
        EXPECT_NEAR(v.y, expected.y, tol);
        EXPECT_NEAR(v.z, expected.z, tol);
    }

    OBJHANDLE held = nullptr;
};

TEST_F(HeldVessel, HangsUprightFacingThePivot)
{
    // Slew paused at each state, carriage paused 30 m down, arms closed, catch mode off.
    for (double slew : {0.5, 0.625, 0.2}) {
        SCOPED_TRACE(slew);
        char armprc[64];
        std::snprintf(armprc, sizeof armprc, "ARMPRC %.3f 0 0.3 0.3 0 1", slew);
        loadHeld({"ARMSTS 6 0 4 0", armprc, "PRMS 12 0 1"});
        stepFor(0.1);
        const double b = slew_span_rad * (slew - 0.5);
        const double reach = 12;
        expectNear(pointInTower(held, "ARM"),
                   _V(std::sin(b) * reach + pivot_x_m, catch_top_m - 0.3 * carriage_travel_m,
                      std::cos(b) * reach + pivot_z_m),
                   1e-4);
        VECTOR3 pos, dir, rot;
        iface(held).GetAttachmentParams(parentPoint(held, "ARM"), pos, dir, rot);
        // Its grapple points down to the arms, its reference back to the pivot.
        expectNear(directionInTower(held, dir), _V(0, -1, 0), 1e-6);
        expectNear(directionInTower(held, rot), _V(-std::sin(b), 0, -std::cos(b)), 1e-6);
    }
}

TEST_F(HeldVessel, WithoutATargetTheCatchLeavesEverythingAsItIs)
{
    // Catching, the vessel held and the carriage riding down; the named target is out of
    // reach, so no target counts.
    loadHeld({"ARMSTS 6 0 1 0", "ARMPRC 0.625 0 0.3 0.3 0 1", "PRMS 12 0.05 1", "STTS 1 0 0 1 0.0",
              "TRGT Far"});
    stepFor(0.1, 20);
    EXPECT_EQ(tower().carriage_proc, 0.3);
    EXPECT_EQ(tower().carriage_rate, 0.05);
    EXPECT_EQ(tower().slew_proc, 0.625);
    EXPECT_EQ(tower().arms_proc, 0);
    EXPECT_EQ(tower().arms_status, 0);
    EXPECT_EQ(tower().catch_enabled, 1);
    EXPECT_EQ(tower().catch_held, 1);
    EXPECT_EQ(catchPointVessel(), held);
}

TEST_F(HeldVessel, ASecondVesselAtTheCatchPointIsNotTaken)
{
    loadHeld({"ARMSTS 6 0 4 0", "ARMPRC 0.5 0 0.3 0.3 0 1", "PRMS 12 0 1", "STTS 1 0 0 1 0.0",
              "TRGT Near"});
    OBJHANDLE second = hoverAt("Near", fromPivot(0, 12, catch_top_m - 30 + 0.2));
    stepFor(0.1);
    EXPECT_EQ(catchPointVessel(), held);
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(*sim, second, info));
    EXPECT_EQ(info.parent, nullptr);
    EXPECT_EQ(tower().catch_held, 1);
}

TEST_F(HeldVessel, ArmsAtExactlyTheReleaseOpeningKeepIt)
{
    // Arms paused at 0.3.
    loadHeld({"ARMSTS 6 4 4 0", "ARMPRC 0.5 0.3 0.3 0.3 0 1", "PRMS 12 0 1"});
    stepFor(0.1, 5);
    EXPECT_EQ(tower().arms_proc, 0.3);
    EXPECT_EQ(tower().catch_held, 1);
    EXPECT_EQ(catchPointVessel(), held);
    // Opening again: the first step past 0.3 lets it go.
    standin::tapKey(*sim, OAPI_KEY_3);
    stepFor(0.01);
    EXPECT_GT(tower().arms_proc, 0.3);
    EXPECT_EQ(tower().catch_held, 0);
    EXPECT_EQ(catchPointVessel(), nullptr);
}

} // namespace
} // namespace vardon_test

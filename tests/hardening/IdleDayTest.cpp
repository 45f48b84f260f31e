// A tower left alone for a simulated day with a launcher held on its mount and venting on:
// the vents run all day with their puffs, the lights come on at dusk and go off at dawn, every
// state stays a finite number in its range, and nothing grows.
#include "HeapUse.h"
#include "OperationsWorld.h"
#include "standin/Visuals.h"

#include <cmath>

namespace vardon_test
{
namespace
{
constexpr double day_s = 86400;
constexpr double hour_s = 3600;
constexpr double step_s = 1;
// The longest a puff may run: past 6 s it ends in the step that carries it there.
constexpr double longest_puff_s = 6 + step_s;

bool allLit(const std::vector<standin::SpotLightInfo> &lights,
            const std::vector<standin::BeaconInfo> &beacons, bool lit)
{
    for (const standin::SpotLightInfo &l : lights)
        if (l.active != lit)
            return false;
    for (const standin::BeaconInfo &b : beacons)
        if (b.active != lit)
            return false;
    return true;
}

class IdleDay : public OperationsTest
{
};

TEST_F(IdleDay, VentsPuffsAndLightsCycleAndNothingGrows)
{
    // The pilot's way: the empty mount has turned venting off by the time the launcher stands
    // on it, and V turns it on again.
    sim->step(step_s);
    ClassSpec launcher = launcherClass(craft_mass_kg, 0);
    createVessel("Rocket", "Rocket", launcher, startAt(_V(60, 0, 60)));
    ASSERT_TRUE(attachByBox("Rocket"));
    standin::tapKey(*sim, OAPI_KEY_V);

    int puffs = 0, dusks = 0, dawns = 0;
    bool lit = false;
    size_t heap_after_first_hour = 0, log_after_first_hour = 0;
    const int steps = static_cast<int>(day_s / step_s);
    for (int i = 1; i <= steps; ++i) {
        const double puff_before = tower().puff_level;
        sim->step(step_s);
        const vardon &t = tower();
        ASSERT_EQ(t.vent_level, 1) << "t=" << i * step_s;
        ASSERT_EQ(t.launch_status, 1);
        ASSERT_LE(t.puff_timer, longest_puff_s);
        if (puff_before == 0 && t.puff_level == 1)
            ++puffs;
        for (const standin::AnimationInfo &a : standin::animations(*sim, tower_h))
            ASSERT_TRUE(a.state >= 0 && a.state <= 1) << a.state;

        const auto lights = standin::spotLights(*sim, tower_h);
        const auto beacons = standin::beacons(*sim, tower_h);
        if (allLit(lights, beacons, !lit)) {
            lit = !lit;
            ++(lit ? dusks : dawns);
        } else {
            ASSERT_TRUE(allLit(lights, beacons, lit)) << "lights and beacons disagree";
        }

        if (i * step_s == hour_s) {
            heap_after_first_hour = heapInUse();
            log_after_first_hour = sim->logLines().size();
        }
    }
    // One night at the tower's place, about one puff in every hundred and seven steps.
    EXPECT_EQ(dusks, 1);
    EXPECT_EQ(dawns, 1);
    EXPECT_GT(puffs, 400);
    EXPECT_LT(puffs, 1200);
    EXPECT_LE(heapInUse(), heap_after_first_hour + heap_slack_bytes);
    EXPECT_EQ(sim->logLines().size(), log_after_first_hour);
}

} // namespace
} // namespace vardon_test

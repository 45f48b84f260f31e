// A thousand towers made and deleted in one world, in three worlds one after the other: each
// tower is set up, steps and goes with everything it made, and once the world has gone too,
// a later round leaves no more memory behind than the one before (the first may load what a
// process keeps).
#include "HeapUse.h"
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
constexpr int tower_count = 1000;
constexpr int rounds = 3;
constexpr double step_s = 0.1;
// The towers stand in a row along the equator, this far apart (degrees of longitude).
constexpr double spacing_deg = 0.01;

class ThousandTowers : public TowerTest
{
protected:
    void makeAndDeleteTowers(int round)
    {
        std::vector<OBJHANDLE> towers;
        for (int i = 0; i < tower_count; ++i) {
            standin::VesselStart start;
            start.longitude_deg = i * spacing_deg;
            towers.push_back(
                createTower("Tower" + std::to_string(round) + "_" + std::to_string(i), start));
            ASSERT_NE(towers.back(), nullptr);
        }
        stepFor(step_s, 2);
        ASSERT_EQ(oapiGetVesselCount(), static_cast<DWORD>(tower_count));
        for (OBJHANDLE h : towers) {
            EXPECT_EQ(standin::animations(*sim, h).size(), 11u);
            EXPECT_EQ(standin::streams(*sim, h).size(), 7u);
        }
        for (OBJHANDLE h : towers)
            EXPECT_TRUE(oapiDeleteVessel(h));
        stepFor(step_s);
        ASSERT_EQ(oapiGetVesselCount(), 0u);
        for (OBJHANDLE h : towers)
            EXPECT_FALSE(sim->isVessel(h));
    }
};

TEST_F(ThousandTowers, AreMadeAndDeletedWithoutGrowth)
{
    std::vector<size_t> heap;
    for (int round = 0; round < rounds; ++round) {
        newWorld();
        makeAndDeleteTowers(round);
        // The world keeps its log: it goes with the world.
        sim.reset();
        heap.push_back(heapInUse());
    }
    EXPECT_LE(heap[2], heap[1] + heap_slack_bytes);
}

} // namespace
} // namespace vardon_test

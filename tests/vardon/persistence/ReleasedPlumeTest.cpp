// A tower loaded in the released state burns its plume on, as the flight it was saved from
// did, until the post-release timer ends it.
#include "TowerWorld.h"
#include "standin/Visuals.h"

namespace vardon_test
{
namespace
{
// The launch plume's streams, in the order the tower adds its streams.
constexpr size_t plume_stream = 5;

class ReleasedPlumeTest : public TowerTest
{
protected:
    double plumeSeen(OBJHANDLE h) const { return standin::streams(*sim, h).at(plume_stream).level; }
};

TEST_F(ReleasedPlumeTest, ASaveJustAfterTheReleaseReloadsWithThePlumeBurning)
{
    // Released 0.3 s before the save, lights and venting off as the flight left them.
    const OBJHANDLE h = loadTower({"STTS 0 2 0 1 0.3"});
    EXPECT_EQ(towerFor(h).plume_level, 1);
    stepFor(0.1);
    EXPECT_EQ(plumeSeen(h), 1);
    // 9.9 s on the timer: still burning; two steps more and it has passed 10 s.
    stepFor(0.1, 95);
    EXPECT_EQ(plumeSeen(h), 1);
    stepFor(0.1, 2);
    EXPECT_EQ(towerFor(h).launch_status, 0);
    EXPECT_EQ(plumeSeen(h), 0);
}

TEST_F(ReleasedPlumeTest, AnIdleOrHoldingTowerLoadsWithThePlumeOut)
{
    for (const char *stts : {"STTS 0 0 0 1 0.0", "STTS 0 1 0 1 0.0"}) {
        newWorld();
        const OBJHANDLE h = loadTower({stts});
        EXPECT_EQ(towerFor(h).plume_level, 0) << stts;
    }
}

} // namespace
} // namespace vardon_test

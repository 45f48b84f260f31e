// Deleting vessels at the end of the frame leaves nothing that points at them.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{
class Deletion : public ::testing::Test
{
protected:
    SimFolder folder;
    standin::Sim sim{folder.root()};
    OBJHANDLE tower = nullptr, rocket = nullptr, nearer = nullptr, farther = nullptr;

    void SetUp() override
    {
        // A rocket on a tower; two blocks at different distances from the tower.
        ASSERT_TRUE(sim.loadScenario(
            folder.scenario("Scenarios/d.scn",
                            "Tower:Probe\n  STATUS Landed Earth\n  POS 0 0\nEND\n"
                            "Rocket:Rocket\n  STATUS Landed Earth\n  ATTACHED 0:0,Tower\nEND\n"
                            "Far:Block\n  STATUS Landed Earth\n  POS 1 0\nEND\n"
                            "Near:Block\n  STATUS Landed Earth\n  POS 0.001 0\nEND\n",
                            "Tower")));
        tower = sim.vesselByName("Tower");
        rocket = sim.vesselByName("Rocket");
        nearer = sim.vesselByName("Near");
        farther = sim.vesselByName("Far");
    }
    VESSEL *v(OBJHANDLE h) { return sim.vesselInterface(h); }
};

TEST_F(Deletion, AParentGoesAtTheEndOfTheFrameAndFreesItsChild)
{
    ASSERT_TRUE(oapiDeleteVessel(tower));
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(sim, tower, info));
    EXPECT_TRUE(info.marked_for_deletion); // still there until the frame ends
    sim.step(0.1);
    EXPECT_FALSE(sim.isVessel(tower));
    EXPECT_EQ(oapiGetVesselInterface(tower), nullptr);
    EXPECT_EQ(oapiGetVesselCount(), 3u);
    EXPECT_EQ(oapiGetVesselByIndex(0), rocket); // later vessels move down
    EXPECT_EQ(v(rocket)->GetAttachmentStatus(v(rocket)->GetAttachmentHandle(true, 0)), nullptr);
    standin::vesselInfo(sim, rocket, info);
    EXPECT_EQ(info.parent, nullptr);
    EXPECT_FALSE(info.landed);
    // The marked vessel had its callbacks in that frame, then went through ovcExit.
    const std::vector<std::string> events = probeEvents(sim, tower);
    ASSERT_GE(events.size(), 5u);
    const std::vector<std::string> last(events.end() - 5, events.end());
    EXPECT_EQ(last,
              (std::vector<std::string>{"prestep", "poststep", "unseen", "exit", "destroyed"}));
    EXPECT_FALSE(oapiDeleteVessel(tower)); // gone for good
    sim.run(1, 0.1);
}

TEST_F(Deletion, AChildGoesAndItsPointIsFree)
{
    ASSERT_TRUE(oapiDeleteVessel(rocket));
    sim.step(0.1);
    EXPECT_FALSE(sim.isVessel(rocket));
    EXPECT_EQ(v(tower)->GetAttachmentStatus(v(tower)->GetAttachmentHandle(false, 0)), nullptr);
    sim.run(1, 0.1);
    ASSERT_TRUE(sim.saveScenario(folder.path("Scenarios/after.scn")));
    EXPECT_EQ(folder.read("Scenarios/after.scn").find("Rocket"), std::string::npos);
}

TEST_F(Deletion, TheFocusMovesToTheNearestOtherVessel)
{
    ASSERT_EQ(sim.focus(), tower);
    ASSERT_TRUE(oapiDeleteVessel(tower));
    ASSERT_TRUE(oapiDeleteVessel(rocket)); // marked too: not a candidate
    sim.step(0.1);
    EXPECT_EQ(sim.focus(), nearer);
    EXPECT_EQ(oapiGetFocusObject(), nearer);
    EXPECT_EQ(sim.ended(), "");
    // With no vessel left to take the focus, the simulator ends its session: so does the
    // world, saying why, and it takes no more steps.
    ASSERT_TRUE(oapiDeleteVessel(nearer));
    ASSERT_TRUE(oapiDeleteVessel(farther));
    sim.step(0.1);
    EXPECT_EQ(sim.focus(), nullptr);
    EXPECT_TRUE(sim.vessels().empty());
    EXPECT_NE(sim.ended().find("no other vessel can take the focus: the session ends"),
              std::string::npos)
        << sim.ended();
    EXPECT_EQ(sim.logLines().back(), sim.ended());
    const double simt = sim.simt();
    sim.step(0.1);
    EXPECT_EQ(sim.simt(), simt);
}
} // namespace

// The world's own services: lookup, time, random numbers, the log, one Sim after another.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{
// The name is refused in another case while the vessel lives, then accepted in a third case once
// it is gone. Lookup must then give the new handle.
TEST(World, ANameIsTakenOnceWhateverItsCaseAndFreedByDeletion)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    const OBJHANDLE first = sim.createVessel("Keeper", "Block");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sim.createVessel("KEEPER", "Block"), nullptr);
    EXPECT_TRUE(oapiDeleteVessel(first));
    // The lookup and the second creation come only after a step has followed the deletion; nothing
    // here relies on the name being free before that.
    sim.step(0.1);
    EXPECT_EQ(oapiGetObjectByName(const_cast<char *>("keeper")), nullptr);
    const OBJHANDLE again = sim.createVessel("keePER", "Block");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(oapiGetObjectByName(const_cast<char *>("Keeper")), again);
    EXPECT_EQ(sim.vesselByName("KEEPER"), again);
}

// A vessel may share a body's name and is still created, but lookup by that name gives the body.
// The clashing vessel remains reachable by its index.
TEST(World, ObjectsAreFoundByNameBodiesFirst)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    const OBJHANDLE keeper = sim.createVessel("Keeper", "Block");
    const OBJHANDLE clash = sim.createVessel("EARTH", "Block");
    struct {
        const char *name;
        OBJHANDLE expected;
    } cases[] = {{"kEePeR", keeper},
                 {"earth", sim.planet()},
                 {"Sun", sim.sun()},
                 {"Keeper2", nullptr},
                 {"", nullptr}};
    for (const auto &c : cases)
        EXPECT_EQ(oapiGetObjectByName(const_cast<char *>(c.name)), c.expected) << c.name;
    EXPECT_EQ(oapiGetObjectByName(nullptr), nullptr);
    EXPECT_EQ(oapiGetVesselCount(), 2u);
    // Indices follow the order of creation from 0, so with two vessels both 2 and -1 are out of
    // range and give null.
    EXPECT_EQ(oapiGetVesselByIndex(1), clash);
    EXPECT_EQ(oapiGetVesselByIndex(2), nullptr);
    EXPECT_EQ(oapiGetVesselByIndex(-1), nullptr);
    EXPECT_EQ(oapiGetVesselInterface(sim.sun()), nullptr);
    EXPECT_EQ(oapiGetFocusObject(), keeper); // the first vessel made takes the focus
    // The mass comes from Block.cfg, which has mass = 100 and no propellant to add to it.
    EXPECT_DOUBLE_EQ(oapiGetMass(keeper), 100);
}

TEST(World, TimeAdvancesInFixedStepsTimesTheAcceleration)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    sim.setMJD(51544.5);
    sim.setTimeAcceleration(10);
    sim.setTimeAcceleration(-1); // refused
    EXPECT_DOUBLE_EQ(oapiGetTimeAcceleration(), 10);
    // 864 steps of 1 s at tenfold acceleration make 8640 s, a tenth of a day, which takes the date
    // from 51544.5 to 51544.6.
    for (int i = 0; i < 864; ++i)
        sim.step(1);
    EXPECT_DOUBLE_EQ(sim.simdt(), 10);
    EXPECT_NEAR(sim.simt(), 8640, 1e-9);
    EXPECT_NEAR(sim.mjd(), 51544.6, 1e-9);
}

TEST(World, RandomNumbersAreSeededAndWithinZeroToOne)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    // Reseeds before drawing, so each list depends on its seed alone and not on the draws made
    // before it.
    auto draw = [&](std::uint64_t seed) {
        sim.seed(seed);
        std::vector<double> v;
        for (int i = 0; i < 1000; ++i)
            v.push_back(oapiRand());
        return v;
    };
    const std::vector<double> a = draw(7), b = draw(7), c = draw(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double sum = 0;
    for (double x : a) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1);
        sum += x;
    }
    // The mean of 1000 even draws strays from 0.5 by about 0.009 as a standard deviation, so 0.05
    // leaves ample room. The seed is fixed, so the result does not vary between runs.
    EXPECT_NEAR(sum / a.size(), 0.5, 0.05);
}

TEST(World, TheLogGoesToOrbiterLogInTheRootFolder)
{
    SimFolder folder;
    {
        standin::Sim sim(folder.root());
        oapiWriteLog(const_cast<char *>("first line"));
        oapiWriteLog(nullptr);
        // The null write must add no line, not even an empty one, so the earlier text is still the
        // last.
        EXPECT_EQ(sim.logLines().back(), "first line");
    }
    // Read after the Sim is destroyed, when the log is expected to be complete on disk.
    EXPECT_EQ(folder.read("Orbiter.log"), "first line\n");
}

// Two worlds follow each other in one process, with the same vessel name and module class in each.
// Between them no Sim is active, and the API calls must still answer, with a vessel count of zero.
TEST(World, OneSimAfterAnother)
{
    SimFolder one, two;
    OBJHANDLE first;
    {
        standin::Sim sim(one.root());
        first = sim.createVessel("A", "Probe");
        ASSERT_NE(first, nullptr);
        sim.run(1, 0.1);
        EXPECT_EQ(standin::Sim::active(), &sim);
    }
    EXPECT_EQ(standin::Sim::active(), nullptr);
    EXPECT_EQ(oapiGetVesselCount(), 0u);
    standin::Sim sim(two.root());
    EXPECT_EQ(oapiGetVesselInterface(first), nullptr); // a handle of the old world names nothing
    const OBJHANDLE second = sim.createVessel("A", "Probe");
    ASSERT_NE(second, nullptr);
    // The new vessel must not reuse the old handle value, or a handle kept from the first world
    // would silently name a vessel of the second.
    EXPECT_NE(second, first);
    sim.run(1, 0.1);
    EXPECT_EQ(oapiGetObjectByName(const_cast<char *>("A")), second);
}
} // namespace

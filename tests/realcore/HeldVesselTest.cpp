// A vessel on the arms in the real simulator core, flown as pilots fly: a save taken while
// it is held and loaded again, key B deleting it, and three towers catching one vessel.
#include "Story.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

using namespace realcore;

// After the capture (39.4 s) and before the slow-down ends (43.4 s).
const double kHeldAt_s = 41;
// The slow-down runs out in the flight after the reload.
const double kFlownOn_s = 5;

// The n-th value (from 0) of a saved line's value text.
std::string field(const std::string &values, int n)
{
    std::istringstream in(values);
    std::string v;
    for (int i = 0; i <= n && (in >> v); ++i) {
    }
    return v;
}

std::string towerValue(const std::string &saved, const std::string &tower, const std::string &key)
{
    return shipValue(shipLines(saved, tower), key);
}

TEST(RealCoreHeld, ASaveWhileHoldingLoadsAgainWithoutMovingTheArms)
{
    const Flight flight{"Vardon/default", "", kHeldAt_s, "holding-first"};
    const BothRuns first = flyBoth(flight);
    ASSERT_EQ(first.standin.status, 0) << first.standin.error;
    ASSERT_FLEW(first.core);
    // Catching on and the vessel held: the slow-down is under way.
    ASSERT_EQ(field(towerValue(first.core.saved, "Vardon", "STTS"), 0), "1") << first.core.saved;
    ASSERT_EQ(field(towerValue(first.core.saved, "Vardon", "PRMS"), 2), "1");
    ASSERT_EQ(shipValue(shipLines(first.core.saved, "Returner"), "ATTACHED"), "0:1,Vardon");

    // Each host loads its own save and flies on with nobody at the controls.
    const BothRuns second =
        flyBoth(flightOnFrom(flight, first, "holding-rest", kFlownOn_s, "5 end\n"));
    ASSERT_EQ(second.standin.status, 0) << second.standin.error;
    ASSERT_FLEW(second.core);
    const std::string &saved = second.core.saved;
    // The arms stay where the save left them, the vessel on them; the slow-down completes.
    EXPECT_EQ(field(towerValue(saved, "Vardon", "PRMS"), 0),
              field(towerValue(first.core.saved, "Vardon", "PRMS"), 0))
        << "the reach";
    EXPECT_EQ(field(towerValue(saved, "Vardon", "ARMPRC"), 0),
              field(towerValue(first.core.saved, "Vardon", "ARMPRC"), 0))
        << "the slew";
    EXPECT_EQ(field(towerValue(saved, "Vardon", "STTS"), 0), "0") << "the catch complete";
    EXPECT_EQ(shipValue(shipLines(saved, "Returner"), "ATTACHED"), "0:1,Vardon");
    EXPECT_EQ(
        towerLinesDiffer(standinStory(second, "Vardon"), coreStory(second.core, "Vardon", "")), "");
}

TEST(RealCoreHeld, KeyBDeletesTheHeldVesselAndThePilotFliesOn)
{
    // B on, the catch, then B twice after it: the first deletes the vessel on the arms.
    Flight flight{"Vardon/default", REALCORE_RUNS "/b-on-held.pilot", 50, "b-on-held"};
    writeFile(flight.script, "0 guide Returner 6 135\n17 key B\n45 key B\n46 key B\n50 end\n");
    const BothRuns both = flyBoth(flight);
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    const PilotLine *gone = firstLine(both.core, "Vardon BST lets go of ");
    ASSERT_NE(gone, nullptr) << both.core.log;
    EXPECT_EQ(gone->text, "Vardon BST lets go of Returner");
    EXPECT_NEAR(gone->t, 45, 0.1);
    EXPECT_NE(firstLine(both.core, "state Returner gone"), nullptr) << both.core.log;
    EXPECT_NE(firstLine(both.core, "end"), nullptr) << "the pilot played to its end";
    EXPECT_TRUE(shipLines(both.core.saved, "Returner").empty()) << both.core.saved;
    EXPECT_TRUE(shipLines(both.standin_saved, "Returner").empty());
    EXPECT_EQ(field(towerValue(both.core.saved, "Vardon", "PRMS"), 2), "0");
    EXPECT_EQ(field(towerValue(both.core.saved, "Vardon", "STTS"), 0), "0");
}

// "Catch only.scn" with two more towers on the same spot, all three catching from the start.
std::string threeTowers(const std::string &scenario)
{
    std::istringstream in(scenario);
    std::string out, block, line;
    bool in_tower = false;
    while (std::getline(in, line)) {
        if (line == "Vardon:vardon") {
            in_tower = true;
            block.clear();
        } else if (in_tower && line == "END") {
            block += "  STTS 1 0 0 0 0.0\nEND\n";
            out += "Vardon:vardon\n" + block + "Vardon-B:vardon\n" + block + "Vardon-C:vardon\n" +
                   block;
            in_tower = false;
            continue;
        }
        if (in_tower) {
            if (line != "Vardon:vardon")
                block += line + "\n";
        } else {
            out += line + "\n";
        }
    }
    return out;
}

TEST(RealCoreHeld, ThreeTowersCatchingOneVesselOnlyOneTakesIt)
{
    const std::string text =
        threeTowers(test_support::readBytes(standinFolder() + "/Scenarios/Vardon/Catch only.scn"));
    ASSERT_NE(text.find("Vardon-C:vardon"), std::string::npos) << text;
    Flight flight{"", REALCORE_RUNS "/three-towers.pilot", 52, "three-towers"};
    writeFile(flight.script, "0 guide Returner 6 160\n52 end\n");
    flight.standin_file = REALCORE_RUNS "/three-towers.scn";
    writeFile(flight.standin_file, text);
    flight.core_text = text;
    const BothRuns both = flyBoth(flight);
    ASSERT_EQ(both.standin.status, 0) << both.standin.error;
    ASSERT_FLEW(both.core);
    for (const std::string *saved : {&both.standin_saved, &both.core.saved}) {
        SCOPED_TRACE(saved == &both.core.saved ? "core" : "stand-in");
        // The first tower in the list takes it; the others do not count it as theirs.
        EXPECT_EQ(shipValue(shipLines(*saved, "Returner"), "ATTACHED"), "0:1,Vardon") << *saved;
        EXPECT_EQ(field(towerValue(*saved, "Vardon", "PRMS"), 2), "1");
        for (const char *other : {"Vardon-B", "Vardon-C"})
            EXPECT_EQ(field(towerValue(*saved, other, "PRMS"), 2), "0") << other;
    }
    EXPECT_NE(firstLine(both.core, "Vardon BST holds Returner, gap "), nullptr) << both.core.log;
}

} // namespace

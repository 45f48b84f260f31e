// Saving a world, loading the file and saving again, ten times over: every file is the same as
// the first, whether the tower is busy (a launcher held and venting, a target tracked, the
// carriage moving) or was loaded from lines with more decimals and odder codes than it writes.
#include "OperationsWorld.h"

#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
constexpr int rounds = 10;
constexpr double step_s = 0.1;

struct SaveLoadCase : NamedCase {
    void (*set_up)(class SaveLoad &test);
};

class SaveLoad : public OperationsTest, public ::testing::WithParamInterface<SaveLoadCase>
{
public:
    void busyTower()
    {
        stepFor(step_s);
        createVessel("Rocket", "Rocket", launcherClass(craft_mass_kg, 0), startAt(_V(60, 0, 60)));
        ASSERT_TRUE(attachByBox("Rocket"));
        standin::tapKey(*sim, OAPI_KEY_V);
        hoverAt("Target", fromPivot(20, 15, catch_top_m + 30));
        pressCatch();
        stepFor(step_s, 30);
        standin::tapKey(*sim, OAPI_KEY_G);
        stepFor(step_s, 7);
    }

    void oddLines()
    {
        newWorld();
        loadTower({"ARMSTS 6 4 4 3", "ARMPRC 0.12345 0.98765 0.5 0.5 0.33333 0.66667",
                   "PRMS 12.3456 -0.0333 1", "CLAW 3 0.1234 0.5678 0.9", "PSTN 0.111 0.222",
                   "STTS 1 2 7 2 3.27", "TRGT Far+Away Ship"});
    }

    std::string saveRound(int round)
    {
        const std::string file = "Scenarios/round-" + std::to_string(round) + ".scn";
        std::string error;
        EXPECT_TRUE(sim->saveScenario(folder.root() + "/" + file, &error)) << error;
        return file;
    }
};

TEST_P(SaveLoad, GivesTheSameFileEveryTime)
{
    GetParam().set_up(*this);
    const std::string first = folder.read(saveRound(0));
    ASSERT_NE(first.find("TRGT"), std::string::npos);
    for (int round = 1; round <= rounds; ++round) {
        std::string error;
        ASSERT_TRUE(sim->loadScenario(
            folder.root() + "/Scenarios/round-" + std::to_string(round - 1) + ".scn", &error))
            << error;
        ASSERT_EQ(folder.read(saveRound(round)), first) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, SaveLoad,
    ::testing::Values(SaveLoadCase{{"busy_tower"}, [](SaveLoad &t) { t.busyTower(); }},
                      SaveLoadCase{{"odd_lines"}, [](SaveLoad &t) { t.oddLines(); }}),
    CaseName());

} // namespace
} // namespace vardon_test

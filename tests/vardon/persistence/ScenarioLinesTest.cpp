// The tower's seven lines: written by a scenario save, read by a scenario load.
#include "SavedBlock.h"
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace standin;

namespace vardon_test
{
namespace
{
class ScenarioLinesTest : public TowerTest
{
protected:
    // A new world with one tower of these own lines.
    vardon &loadWith(const std::vector<std::string> &lines)
    {
        sim.reset(new Sim(folder.root()));
        tower_handle = loadTower(lines);
        return towerFor(tower_handle);
    }

    // The tower's block of a save of the current world.
    std::vector<std::string> saveBlock(const std::string &file = "saved.scn")
    {
        const std::string path = folder.root() + "/Scenarios/" + file;
        std::string error;
        EXPECT_TRUE(sim->saveScenario(path, &error)) << error;
        return shipLines(folder.read("Scenarios/" + file), "Tower");
    }

    // Belongs to the world of the latest load; replacing the world makes the old handle stale.
    OBJHANDLE tower_handle = nullptr;
};

TEST_F(ScenarioLinesTest, AFreshTowerWritesItsDefaults)
{
    const std::vector<std::string> expected = {
        "ARMSTS 0 0 0 0",      "ARMPRC 0.500 0.000 0.000 0.000 0.000 1.000",
        "PRMS 10.000 0.000 0", "CLAW 0 0.000 0.000 0.000",
        "PSTN 0.000 0.000",    "STTS 0 0 0 0 0.0",
        "TRGT AUTO",
    };
    // From a scenario without lines of its own, and made by a call, which reads none.
    for (bool made_by_call : {false, true}) {
        SCOPED_TRACE(made_by_call ? "made by a call" : "from a scenario");
        if (made_by_call) {
            sim.reset(new Sim(folder.root()));
            tower_handle = createTower();
        } else {
            loadWith({});
        }
        const std::vector<std::string> block = saveBlock();
        EXPECT_EQ(towerOwnLines(block), expected);
        // The host's own lines come first.
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block.front().rfind("STATUS Landed", 0), 0u);
        EXPECT_EQ(saveBlock("again.scn"), block);
    }
}

// The changed map lists just the fields that differ from a fresh tower; a field not named there
// must keep its default.
struct LoadCase {
    const char *name;
    std::vector<std::string> lines;
    std::map<std::string, double> changed;
    std::string target;
};

const LoadCase load_cases[] = {
    {"no lines of the tower", {}, {}, "AUTO"},
    {"every line",
     {"ARMSTS 1 2 3 1", "ARMPRC 0.25 0.5 0.75 0.6 0.3 0.7", "PRMS 12.5 -0.02 1",
      "CLAW 3 0.4 0.1 0.2", "PSTN 0.05 0.06", "STTS 1 2 1 1 4.5", "TRGT Returner"},
     {{"slew_status", 1},
      {"arms_status", 2},
      {"carriage_status", 3},
      {"qda_status", 1},
      {"slew_proc", 0.25},
      {"arms_proc", 0.5},
      {"carriage_proc", 0.75},
      {"cable_proc", 0.6},
      {"qda_proc", 0.3},
      {"qda_mate_proc", 0.7},
      {"arm_reach", 12.5},
      {"carriage_rate", -0.02},
      {"catch_held", 1},
      {"claw_status", 3},
      {"claw_proc", 0.4},
      {"claw_link_a_proc", 0.1},
      {"claw_link_b_proc", 0.2},
      {"qda_ram_swing_proc", 0.05},
      {"qda_ram_stroke_proc", 0.06},
      {"catch_enabled", 1},
      {"launch_status", 2},
      {"lights_off", 1},
      {"venting_off", 1},
      {"launch_timer", 4.5}},
     "Returner"},
    {"keys in lower and mixed case",
     {"armsts 1 2 3 1", "ArmPrc 0.25", "trgt Ret"},
     {{"slew_status", 1},
      {"arms_status", 2},
      {"carriage_status", 3},
      {"qda_status", 1},
      {"slew_proc", 0.25}},
     "Ret"},
    {"key glued to the first number",
     {"ARMSTS1 2 3 1", "PSTN0.5 0.25", "TRGTRet"},
     {{"slew_status", 1},
      {"arms_status", 2},
      {"carriage_status", 3},
      {"qda_status", 1},
      {"qda_ram_swing_proc", 0.5},
      {"qda_ram_stroke_proc", 0.25}},
     "Ret"},
    {"a longer numeric key reads nothing", {"ARMSTSX 1 2 3 1", "PRMSS 5 5 1"}, {}, "AUTO"},
    {"a longer TRGT key gives its letters as the name", {"TRGTFOO bar"}, {}, "FOO"},
    {"two numbers of four", {"ARMSTS 3 4"}, {{"slew_status", 3}, {"arms_status", 4}}, "AUTO"},
    {"a whole number ends at its point", {"ARMSTS 1.9 2 3 4"}, {{"slew_status", 1}}, "AUTO"},
    {"the scan stops at unreadable text",
     {"ARMPRC 0.2 x 0.4", "STTS 1 - 1"},
     {{"slew_proc", 0.2}, {"catch_enabled", 1}},
     "AUTO"},
    {"a repeated key: the last line wins",
     {"STTS 1 1 1 1 2.5", "STTS 0 2", "TRGT First", "TRGT Second"},
     {{"launch_status", 2}, {"lights_off", 1}, {"venting_off", 1}, {"launch_timer", 2.5}},
     "Second"},
    {"values out of their range keep their fields, the rest of the line is read",
     {"ARMSTS 7 4 5 3", "CLAW 4 1.5 0.25 -0.001", "PRMS 7.999 0.02 1", "STTS 2 3 1 -1 -1e11"},
     {{"slew_status", 0},
      {"arms_status", 4},
      {"qda_status", 3},
      {"claw_link_a_proc", 0.25},
      {"carriage_rate", 0.02},
      {"catch_held", 1},
      {"lights_off", 1}},
     "AUTO"},
    {"the ends of every range are read",
     {"ARMSTS 6 4 4 3", "ARMPRC 1 0 1 0 1 0", "PRMS 28 -1e300 0", "CLAW 3 1 0 1", "PSTN 0 1",
      "STTS 1 2 1 1 1e300"},
     {{"slew_status", 6},
      {"arms_status", 4},
      {"carriage_status", 4},
      {"qda_status", 3},
      {"slew_proc", 1},
      {"carriage_proc", 1},
      {"qda_proc", 1},
      {"qda_mate_proc", 0},
      {"arm_reach", 28},
      {"carriage_rate", -1e300},
      {"claw_status", 3},
      {"claw_proc", 1},
      {"claw_link_b_proc", 1},
      {"qda_ram_stroke_proc", 1},
      {"catch_enabled", 1},
      {"launch_status", 2},
      {"lights_off", 1},
      {"venting_off", 1},
      {"launch_timer", 1e300}},
     "AUTO"},
    {"numbers that are not finite keep their fields",
     {"ARMPRC nan 0.25 inf -inf 0.5 NAN", "PRMS infinity 0.5 1", "STTS 0 0 0 0 1e999"},
     {{"arms_proc", 0.25}, {"qda_proc", 0.5}, {"carriage_rate", 0.5}, {"catch_held", 1}},
     "AUTO"},
    {"whole numbers beyond the int range end the scan",
     {"ARMSTS 1 2147483648 3", "STTS 99999999999999999999 1"},
     {{"slew_status", 1}},
     "AUTO"},
    {"TRGT without a word keeps the name", {"TRGT"}, {}, "AUTO"},
    {"TRGT holds one word", {"TRGT One Two"}, {}, "One"},
    {"TRGT: the first plus is a blank", {"TRGT A+B+C"}, {}, "A B+C"},
};

TEST_F(ScenarioLinesTest, LinesFillTheirFieldsAndLeaveTheRest)
{
    const std::map<std::string, double> defaults = savedFields(loadWith({}));
    for (const LoadCase &c : load_cases) {
        SCOPED_TRACE(c.name);
        const vardon &tower = loadWith(c.lines);
        std::map<std::string, double> expected = defaults;
        for (const auto &[field, value] : c.changed)
            expected[field] = value;
        EXPECT_EQ(savedFields(tower), expected);
        EXPECT_EQ(tower.catch_target, c.target);
    }
}

TEST_F(ScenarioLinesTest, LoadingShowsEveryStoredState)
{
    // Out of the camera's view no visual is made: what the host shows comes from the load.
    const struct {
        const char *name;
        std::vector<std::string> lines;
        // slew, arms, carriage, cable, qda, qda mate, claw, link a, link b, ram swing, stroke
        double states[11];
    } cases[] = {
        {"every state",
         {"ARMPRC 0.25 0.5 0.75 0.6 0.3 0.7", "CLAW 3 0.4 0.1 0.2", "PSTN 0.05 0.06"},
         {0.25, 0.5, 0.75, 0.6, 0.3, 0.7, 0.4, 0.1, 0.2, 0.05, 0.06}},
        {"no line of the tower", {}, {0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        sim.reset(new Sim(folder.root()));
        setStartInView(*sim, false);
        tower_handle = loadTower(c.lines);
        const vardon &t = towerFor(tower_handle);
        const UINT anims[] = {t.anim_slew,           t.anim_arms,          t.anim_carriage,
                              t.anim_carriage_cable, t.anim_qda,           t.anim_qda_mate,
                              t.anim_claw,           t.anim_claw_link_a,   t.anim_claw_link_b,
                              t.anim_qda_ram_swing,  t.anim_qda_ram_stroke};
        for (int i = 0; i < 11; ++i) {
            double now = -1;
            ASSERT_TRUE(animationState(*sim, tower_handle, anims[i], now)) << "animation " << i;
            EXPECT_DOUBLE_EQ(now, c.states[i]) << "animation " << i;
        }
    }
}

TEST_F(ScenarioLinesTest, OtherLinesReachTheHost)
{
    loadWith({"ARMSTS 1", "HEADING 45.00"});
    VesselInfo info;
    ASSERT_TRUE(vesselInfo(*sim, tower_handle, info));
    EXPECT_TRUE(info.landed);
    EXPECT_NEAR(info.heading_deg, 45.0, 1e-6);
}

// The target is put into memory, written is the text expected after TRGT, and read_back is the
// name after loading that text.
struct NameCase {
    const char *name;
    const char *target;
    const char *written;
    const char *read_back;
};

TEST_F(ScenarioLinesTest, TheFirstBlankOfANameIsSavedAsAPlus)
{
    const std::string long_name(200, 'n');
    const NameCase cases[] = {
        {"one word", "Returner", "Returner", "Returner"},
        {"one blank", "Space Ship", "Space+Ship", "Space Ship"},
        {"two blanks: the rest is lost", "A B C", "A+B C", "A B"},
        {"a plus and no blank", "X+Y", "X+Y", "X Y"},
        {"a long name", long_name.c_str(), long_name.c_str(), long_name.c_str()},
    };
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.name);
        vardon &tower = loadWith({});
        std::strcpy(tower.catch_target, c.target);
        const std::vector<std::string> block = saveBlock();
        EXPECT_EQ(lineValue(block, "TRGT"), c.written);
        // Saving keeps the blank in the tower's own copy.
        EXPECT_STREQ(tower.catch_target, c.target);
        EXPECT_STREQ(loadWith(towerOwnLines(block)).catch_target, c.read_back);
    }
}

TEST_F(ScenarioLinesTest, PositionsKeepThreeDecimalsAndTheTimerOne)
{
    vardon &tower = loadWith({});
    tower.launch_timer = 3.27;
    tower.slew_proc = 1 - 0.0004;
    tower.arms_proc = 0.12345;
    tower.carriage_rate = -0.0004;
    const std::vector<std::string> block = saveBlock();
    EXPECT_EQ(lineValue(block, "STTS"), "0 0 0 0 3.3");
    EXPECT_EQ(lineValue(block, "ARMPRC"), "1.000 0.123 0.000 0.000 0.000 1.000");
    EXPECT_EQ(lineValue(block, "PRMS"), "10.000 -0.000 0");
    const vardon &loaded = loadWith(towerOwnLines(block));
    EXPECT_DOUBLE_EQ(loaded.launch_timer, 3.3);
    EXPECT_DOUBLE_EQ(loaded.slew_proc, 1.0);
    EXPECT_DOUBLE_EQ(loaded.arms_proc, 0.123);
}

// Every saved line fits the host's 256-character line, so that the scenario loads again.
TEST_F(ScenarioLinesTest, HugeValuesAndLongNamesSaveLinesThatLoadAgain)
{
    vardon &tower = loadWith({});
    tower.arm_reach = 1e300;
    tower.carriage_rate = -1e300;
    for (double vardon::*real : {&vardon::slew_proc, &vardon::arms_proc, &vardon::carriage_proc,
                                 &vardon::cable_proc, &vardon::qda_proc, &vardon::qda_mate_proc})
        tower.*real = -1.5e200;
    std::memset(tower.catch_target, 'n', sizeof tower.catch_target - 1);
    tower.catch_target[sizeof tower.catch_target - 1] = '\0';
    const std::vector<std::string> block = saveBlock();
    for (const std::string &line : block)
        EXPECT_LE(line.size() + 2, 255u) << line; // with the host's indent
    EXPECT_EQ(lineValue(block, "PRMS"), "1.000e+300 -1.000e+300 0");
    EXPECT_EQ(lineValue(block, "ARMPRC"),
              "-1.500e+200 -1.500e+200 -1.500e+200 -1.500e+200 -1.500e+200 -1.500e+200");
    EXPECT_EQ(lineValue(block, "TRGT"), std::string(248, 'n'));

    // They load again; values out of their range are kept out of the fields.
    const vardon &loaded = loadWith(towerOwnLines(block));
    EXPECT_EQ(loaded.arm_reach, 10);
    EXPECT_DOUBLE_EQ(loaded.carriage_rate, -1e300);
    EXPECT_EQ(loaded.cable_proc, 0);
    EXPECT_EQ(std::string(loaded.catch_target), std::string(248, 'n'));
}

// A field out of its range keeps what it held, and the log names the tower, the line and the
// field; one line each. The save holds only what the tower can use: no nan, no infinity.
TEST_F(ScenarioLinesTest, AFieldOutOfItsRangeIsLoggedAndKept)
{
    struct {
        const char *line, *field, *value;
    } const cases[] = {
        {"CLAW 3 1e308 0.120 0.330", "claw_proc", "1e308"},
        {"STTS 0 7 0 0 0.0", "launch_status", "7"},
        {"STTS 0 2 0 0 -1e11", "launch_timer", "-1e11"},
        {"ARMSTS 0 -1 0 0", "arms_status", "-1"},
        {"ARMPRC 0.5 nan", "arms_proc", "nan"},
        {"PRMS 40 0 0", "arm_reach", "40"},
        {"PRMS 10 inf 0", "carriage_rate", "inf"},
        {"PRMS 10 0 2", "catch_held", "2"},
        {"PSTN 0 1.0005", "qda_ram_stroke_proc", "1.0005"},
        {"STTS 1 0 0 5", "venting_off", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const std::string line = c.line;
        const std::map<std::string, double> defaults = savedFields(loadWith({}));
        const std::map<std::string, double> loaded = savedFields(loadWith({line}));
        EXPECT_EQ(loaded.at(c.field), defaults.at(c.field));
        std::vector<std::string> refusals;
        for (const std::string &l : sim->logLines())
            if (l.find("scenario line") != std::string::npos)
                refusals.push_back(l);
        ASSERT_EQ(refusals.size(), 1u);
        const std::string named = "Tower: scenario line " + line.substr(0, line.find(' ')) + ": " +
                                  c.field + " " + c.value + " ";
        EXPECT_NE(refusals[0].find(named), std::string::npos) << refusals[0];
        stepFor(0.1, 20);
        for (const std::string &saved : towerOwnLines(saveBlock())) {
            EXPECT_EQ(saved.find("nan"), std::string::npos) << saved;
            EXPECT_EQ(saved.find("inf"), std::string::npos) << saved;
        }
    }
    // The tower's own lines of a flight give no such line.
    loadWith({"ARMSTS 1 1 1 1", "STTS 1 0 0 0 0.0"});
    stepFor(0.5, 10);
    const std::vector<std::string> own = towerOwnLines(saveBlock());
    loadWith(own);
    for (const std::string &l : sim->logLines())
        EXPECT_EQ(l.find("scenario line"), std::string::npos) << l;
}

} // namespace
} // namespace vardon_test

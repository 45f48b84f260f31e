// HUD redraws of the focus tower at several surface sizes: the host's HUD first, then the
// ten help lines.
#include "TowerWorld.h"
#include "standin/Controls.h"

#include <cstring>
#include <string>
#include <vector>

using namespace standin;

namespace vardon_test
{
namespace
{
// Checks where the tower's help lines land, what colour they have and how their text follows the
// tower's state. The fixture creates a tower and gives it the focus, because the redraw is made
// for whichever vessel holds it. Tests set fields or tap keys, and towerLines() then redraws and
// sorts the recorded texts by who drew them. Steps pass only where a test calls stepFor(), so a
// state set by hand is drawn as it was set.
class HudOverlayTest : public TowerTest
{
protected:
    HudOverlayTest() : tower_handle(createTower()), tower(towerFor(tower_handle))
    {
        sim->setFocus(tower_handle);
    }

    // The lines the tower drew, after checking that the host drew its own first.
    std::vector<HudText> towerLines(int width = 1024, int height = 768, int mode = HUD_ORBIT)
    {
        const HudRecord record = drawHUD(*sim, width, height, mode);
        EXPECT_TRUE(record.vessel_called);
        EXPECT_TRUE(record.result);
        std::vector<HudText> lines;
        bool host_drew = false;
        for (const HudText &t : record.texts) {
            if (t.host) {
                host_drew = true;
                // The record is read in drawing order, so a host text met after a tower line was
                // collected means the tower drew too early.
                EXPECT_TRUE(lines.empty()) << "host text drawn over the help lines";
            } else {
                lines.push_back(t);
            }
        }
        EXPECT_TRUE(host_drew) << "the host's standard HUD was not drawn";
        return lines;
    }

    // Counts from 1, as the help lines are numbered. A missing line gives an empty string, so the
    // caller's comparison fails instead of reading past the end.
    std::string hudLine(int n)
    {
        const std::vector<HudText> lines = towerLines();
        return n <= static_cast<int>(lines.size()) ? lines[n - 1].text : std::string();
    }

    // Must stay declared before tower: members are initialised in this order, and the reference is
    // looked up from the handle.
    OBJHANDLE tower_handle;
    vardon &tower;
};

// The y values advance by H / 48: 16 pixels at height 768, 12 at 576. At 1024 it is 21.33, hence
// rows 21 or 22 apart. A wide surface moves x right by ten steps of 16 W / 1024: 10 + 10 * 16 =
// 170 at width 1024.
struct LayoutCase {
    int width, height;
    int x;
    int y[10];
};

TEST_F(HudOverlayTest, LinesStandWhereTheScaleAndTheAspectPutThem)
{
    const LayoutCase cases[] = {
        {1024, 768, 10, {151, 167, 183, 199, 215, 231, 247, 263, 279, 295}},
        {1024, 576, 170, {48, 60, 72, 84, 96, 108, 120, 132, 144, 156}},
        {1280, 1024, 10, {202, 223, 245, 266, 287, 309, 330, 351, 373, 394}},
        // H / W exactly at the edge is not wide yet.
        {2500, 1821, 10, {360, 398, 436, 474, 512, 550, 588, 625, 663, 701}},
        // 16 W / 1024 = 15.625: the step is cut to 15 pixels before it is taken ten times.
        {1000, 562, 160, {47, 58, 70, 82, 94, 105, 117, 129, 140, 152}},
    };
    for (const LayoutCase &c : cases) {
        for (int mode : {HUD_ORBIT, HUD_SURFACE, HUD_DOCKING}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " mode " +
                         std::to_string(mode));
            const std::vector<HudText> lines = towerLines(c.width, c.height, mode);
            // Stops the test here on a wrong count, since the loop below indexes ten lines.
            ASSERT_EQ(lines.size(), 10u);
            for (int n = 0; n < 10; ++n) {
                EXPECT_EQ(lines[n].x, c.x);
                EXPECT_EQ(lines[n].y, c.y[n]) << "line " << n + 1;
                EXPECT_EQ(lines[n].colour, 0xFFFFFFu);
            }
        }
    }
}

TEST_F(HudOverlayTest, AFreshTowerShowsItsDefaults)
{
    const char *expected[] = {
        "J = Engage/Disengage CLAW: ENGAGED",
        "G = Engage/Disengage QDA: ENGAGED",
        "B = Enable Catch: OFF",
        "P = Enter Catch Tgt.Name: AUTO",
        "K = Night Lights On/Off: ON",
        "V = LOX Venting On/Off: ON",
        "N = Open Launcher Attachment Dialogue Box",
        "1/2 = Lower/Raise/Pause Catch Arms",
        "3/4 = Open/Close/Pause Catch Arms",
        "5/6/7 = Slew Right/Left/Centre Catch Arms",
    };
    const std::vector<HudText> lines = towerLines();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ(lines[n].text, expected[n]);
}

// One change to a fresh tower and the single line, counted from 1, that must show it.
struct StateCase {
    const char *name;
    void (*set)(vardon &t);
    int line;
    const char *text;
};

const StateCase state_cases[] = {
    {"claw a hair off 0", [](vardon &t) { t.claw_proc = 1e-9; }, 1,
     "J = Engage/Disengage CLAW: DISENGAGED"},
    {"claw engaging but not home",
     [](vardon &t) {
         // Status 3 is already engaging, yet the text goes by the position alone: ENGAGED needs
         // claw_proc at exactly 0.
         t.claw_status = 3;
         t.claw_proc = 0.4;
     },
     1, "J = Engage/Disengage CLAW: DISENGAGED"},
    {"claw at 0 while disengaging", [](vardon &t) { t.claw_status = 1; }, 1,
     "J = Engage/Disengage CLAW: ENGAGED"},
    {"qda out", [](vardon &t) { t.qda_proc = 1; }, 2, "G = Engage/Disengage QDA: DISENGAGED"},
    {"qda below 0", [](vardon &t) { t.qda_proc = -0.1; }, 2,
     "G = Engage/Disengage QDA: DISENGAGED"},
    {"catch on", [](vardon &t) { t.catch_enabled = 1; }, 3, "B = Enable Catch: ON"},
    {"catch 2", [](vardon &t) { t.catch_enabled = 2; }, 3, "B = Enable Catch: ON"},
    {"catch -1", [](vardon &t) { t.catch_enabled = -1; }, 3, "B = Enable Catch: ON"},
    {"lights off", [](vardon &t) { t.lights_off = 1; }, 5, "K = Night Lights On/Off: OFF"},
    {"lights 2", [](vardon &t) { t.lights_off = 2; }, 5, "K = Night Lights On/Off: OFF"},
    {"venting off", [](vardon &t) { t.venting_off = 1; }, 6, "V = LOX Venting On/Off: OFF"},
    {"venting 2", [](vardon &t) { t.venting_off = 2; }, 6, "V = LOX Venting On/Off: OFF"},
    {"target with a blank", [](vardon &t) { std::strcpy(t.catch_target, "Space Ship"); }, 4,
     "P = Enter Catch Tgt.Name: Space Ship"},
};

TEST_F(HudOverlayTest, StateLinesReadTheirFields)
{
    for (const StateCase &c : state_cases) {
        SCOPED_TRACE(c.name);
        // A new tower per case keeps one case's change out of the next; its name is made unique by
        // the case's.
        OBJHANDLE h = createTower(std::string("T-") + c.name);
        sim->setFocus(h);
        c.set(towerFor(h));
        const std::vector<HudText> lines = towerLines();
        ASSERT_EQ(lines.size(), 10u);
        EXPECT_EQ(lines[c.line - 1].text, c.text);
    }
}

TEST_F(HudOverlayTest, TheClawLineFollowsAKeyFromTheFirstStep)
{
    // The key changes only the claw's status, so the position is still 0 and the line unchanged.
    // The 0.1 s step then moves the claw off 0, which is enough for DISENGAGED.
    ASSERT_EQ(tapKey(*sim, OAPI_KEY_M), 1);
    EXPECT_EQ(hudLine(1), "J = Engage/Disengage CLAW: ENGAGED");
    stepFor(0.1);
    EXPECT_EQ(hudLine(1), "J = Engage/Disengage CLAW: DISENGAGED");
}

TEST_F(HudOverlayTest, ALongTargetNameIsCutToTheLineBuffer)
{
    const std::string name(255, 'n');
    // Copies 256 bytes, the terminator included.
    std::memcpy(tower.catch_target, name.c_str(), name.size() + 1);
    const std::string line = hudLine(4);
    const std::string label = "P = Enter Catch Tgt.Name: ";
    EXPECT_EQ(line.size(), 255u);
    // The label takes 26 characters, which leaves room for 229 of the 255 letters.
    EXPECT_EQ(line, label + name.substr(0, 255 - label.size()));
}

} // namespace
} // namespace vardon_test

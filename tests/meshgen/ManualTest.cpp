// The pilot's manual against the tower itself: every key the tower takes, every HUD line it
// draws and every box it opens is in the manual as the tower shows it, and every picture the
// manual shows is one the build draws.
#include "TowerWorld.h"
#include "standin/Controls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace
{

std::string manualText()
{
    std::ifstream in(std::string(VARDON_ADDON_DIR) + "/Doc/vardon-manual.md");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key codes of the main block of the keyboard, by the character on the key.
struct KeyName {
    DWORD code;
    char name;
};
const KeyName kMainBlock[] = {
    {0x02, '1'}, {0x03, '2'}, {0x04, '3'}, {0x05, '4'}, {0x06, '5'}, {0x07, '6'},
    {0x08, '7'}, {0x09, '8'}, {0x0A, '9'}, {0x0B, '0'}, {0x10, 'Q'}, {0x11, 'W'},
    {0x12, 'E'}, {0x13, 'R'}, {0x14, 'T'}, {0x15, 'Y'}, {0x16, 'U'}, {0x17, 'I'},
    {0x18, 'O'}, {0x19, 'P'}, {0x1E, 'A'}, {0x1F, 'S'}, {0x20, 'D'}, {0x21, 'F'},
    {0x22, 'G'}, {0x23, 'H'}, {0x24, 'J'}, {0x25, 'K'}, {0x26, 'L'}, {0x2C, 'Z'},
    {0x2D, 'X'}, {0x2E, 'C'}, {0x2F, 'V'}, {0x30, 'B'}, {0x31, 'N'}, {0x32, 'M'},
};

class TowerManual : public vardon_test::TowerTest
{
protected:
    TowerManual() : manual(manualText()) { tower = loadTower(); }
    std::string manual;
    OBJHANDLE tower = nullptr;
};

TEST_F(TowerManual, EveryKeyTheTowerTakesIsInTheKeyTable)
{
    ASSERT_FALSE(manual.empty());
    int taken = 0;
    for (DWORD code = 1; code < 0x59; ++code) {
        if (standin::tapKey(*sim, code) != 1)
            continue;
        ++taken;
        standin::dismissInputBox(*sim);
        const KeyName *key = nullptr;
        for (const KeyName &k : kMainBlock)
            if (k.code == code)
                key = &k;
        ASSERT_NE(key, nullptr) << "the tower takes key code " << code;
        EXPECT_NE(manual.find(std::string("| **") + key->name + "** |"), std::string::npos)
            << "key " << key->name << " is not in the manual's key table";
    }
    EXPECT_GT(taken, 0);
}

TEST_F(TowerManual, EveryHudLineIsQuotedAsTheTowerDrawsIt)
{
    // At rest, then with the claw and QDA moving, catch mode on, the lights forced off and
    // venting switched on: every line in each of its forms.
    std::vector<std::string> drawn;
    auto draw = [&] {
        for (const standin::HudText &t : standin::drawHUD(*sim, 1024, 768, 1).texts)
            if (!t.host)
                drawn.push_back(t.text);
    };
    stepFor(0.1);
    draw();
    for (DWORD key : {OAPI_KEY_J, OAPI_KEY_G, OAPI_KEY_B, OAPI_KEY_K})
        ASSERT_EQ(standin::tapKey(*sim, key), 1);
    stepFor(0.5);
    ASSERT_EQ(standin::tapKey(*sim, OAPI_KEY_V), 1);
    draw();
    ASSERT_EQ(drawn.size(), 20u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(i == 3 || i >= 6 || drawn[i] != drawn[i + 10]) << "line " << i + 1 << " stays";
    for (const std::string &line : drawn)
        EXPECT_NE(manual.find("`" + line + "`"), std::string::npos)
            << "HUD line \"" << line << "\" is not in the manual";
}

TEST_F(TowerManual, BothBoxesAreNamedAsTheTowerTitlesThem)
{
    for (DWORD key : {OAPI_KEY_N, OAPI_KEY_P}) {
        ASSERT_EQ(standin::tapKey(*sim, key), 1);
        standin::InputBoxInfo box = standin::inputBox(*sim);
        ASSERT_TRUE(box.open);
        EXPECT_NE(manual.find("\"" + box.title + "\""), std::string::npos) << box.title;
        standin::dismissInputBox(*sim);
    }
}

TEST(Manual, EveryPictureItShowsIsDrawnByTheBuild)
{
    std::string manual = manualText();
    std::regex picture(R"(!\[[^\]]*\]\(([^)]+)\))");
    int shown = 0;
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), picture);
         it != std::sregex_iterator(); ++it) {
        std::string file = (*it)[1];
        // The simulator's own pictures come from a flight in it (tests/pictures checks them).
        if (file.rfind("images/simulator/", 0) == 0)
            continue;
        ++shown;
        EXPECT_TRUE(std::filesystem::exists(std::string(VARDON_SIM_ROOT) + "/Doc/" + file)) << file;
    }
    EXPECT_GE(shown, 3);
}

} // namespace

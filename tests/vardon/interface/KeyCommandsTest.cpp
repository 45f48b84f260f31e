// Keys pressed on the focus tower, with the keyboard state the host builds for them.
#include "TowerWorld.h"
#include "standin/Controls.h"

#include <optional>
#include <string>
#include <vector>

using namespace standin;

namespace vardon_test
{
namespace
{
// Every code a key can touch.
int vardon::*const key_codes[] = {
    &vardon::carriage_status, &vardon::arms_status, &vardon::slew_status, &vardon::qda_status,
    &vardon::claw_status,     &vardon::lights_off,  &vardon::venting_off, &vardon::catch_enabled,
};

std::vector<int> codesOf(const vardon &t)
{
    std::vector<int> codes;
    for (int vardon::*code : key_codes)
        codes.push_back(t.*code);
    return codes;
}

// For one code: the keys acting on it and, for each listed current code, the new code under
// each key; a code outside the list becomes `unlisted`, or stays when that is empty.
struct MachineCase {
    const char *name;
    int vardon::*code;
    std::vector<DWORD> keys;
    std::vector<std::vector<int>> next;
    std::optional<int> unlisted;
};

const std::vector<int> travel_row[] = {{1, 0}, {4, 3}, {2, 3}, {1, 4}, {1, 3}};

const MachineCase machine_cases[] = {
    {"carriage",
     &vardon::carriage_status,
     {OAPI_KEY_1, OAPI_KEY_2},
     {std::begin(travel_row), std::end(travel_row)},
     std::nullopt},
    {"arms",
     &vardon::arms_status,
     {OAPI_KEY_3, OAPI_KEY_4},
     {std::begin(travel_row), std::end(travel_row)},
     std::nullopt},
    {"slew",
     &vardon::slew_status,
     {OAPI_KEY_5, OAPI_KEY_6, OAPI_KEY_7},
     {{1, 3, 5}, {6, 3, 5}, {1, 3, 5}, {1, 6, 5}, {1, 3, 5}, {1, 3, 5}, {1, 3, 5}},
     std::nullopt},
    {"qda", &vardon::qda_status, {OAPI_KEY_G}, {{1}, {3}, {3}, {1}}, std::nullopt},
    {"claw",
     &vardon::claw_status,
     {OAPI_KEY_J, OAPI_KEY_M},
     {{1, 1}, {3, 1}, {3, 2}, {1, 3}},
     std::nullopt},
    {"lights", &vardon::lights_off, {OAPI_KEY_K}, {{1}, {0}}, std::nullopt},
    {"venting", &vardon::venting_off, {OAPI_KEY_V}, {{1}, {0}}, 0},
};

// Codes no table lists; only a scenario line brings them.
const int unlisted_codes[] = {-1, 2, 7, 1000};

class KeyCommandsTest : public TowerTest
{
protected:
    KeyCommandsTest() : tower_handle(createTower()), tower(towerFor(tower_handle))
    {
        sim->setFocus(tower_handle);
    }

    // Presses the key with the code set to `from`; the key must be consumed and touch no
    // other code.
    void expectMove(int vardon::*code, DWORD key, int from, int to)
    {
        tower.*code = from;
        std::vector<int> expected = codesOf(tower);
        for (size_t i = 0; i < std::size(key_codes); ++i)
            if (key_codes[i] == code)
                expected[i] = to;
        EXPECT_EQ(tapKey(*sim, key), 1);
        EXPECT_EQ(codesOf(tower), expected);
    }

    OBJHANDLE tower_handle;
    vardon &tower;
};

TEST_F(KeyCommandsTest, EachKeyMovesItsCodeByItsTable)
{
    // Also while catching: the carriage and slew keys write codes that only count once the
    // catch has ended.
    for (int catching : {0, 1}) {
        tower.catch_enabled = catching;
        for (const MachineCase &c : machine_cases) {
            for (size_t from = 0; from < c.next.size(); ++from) {
                for (size_t k = 0; k < c.keys.size(); ++k) {
                    SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(from) + " key " +
                                 std::to_string(c.keys[k]) + " catching " +
                                 std::to_string(catching));
                    expectMove(c.code, c.keys[k], static_cast<int>(from), c.next[from][k]);
                }
            }
        }
    }
}

TEST_F(KeyCommandsTest, CodesOutsideTheTablesAreConsumedAndStayOrAreReset)
{
    for (const MachineCase &c : machine_cases) {
        for (int from : unlisted_codes) {
            if (from >= 0 && static_cast<size_t>(from) < c.next.size())
                continue;
            for (DWORD key : c.keys) {
                SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(from));
                expectMove(c.code, key, from, c.unlisted.value_or(from));
            }
        }
    }
}

TEST_F(KeyCommandsTest, RepeatedPressesFollowTheTable)
{
    // From the top: lowering, paused, lowering; then 2 reverses at once.
    const int expected[] = {1, 4, 1};
    for (int code : expected) {
        tapKey(*sim, OAPI_KEY_1);
        EXPECT_EQ(tower.carriage_status, code);
    }
    tapKey(*sim, OAPI_KEY_2);
    EXPECT_EQ(tower.carriage_status, 3);
}

struct HostKeyCase {
    const char *name;
    DWORD key;
    unsigned modifiers;
    bool release;
};

const HostKeyCase host_key_cases[] = {
    {"release of 1", OAPI_KEY_1, MOD_NONE, true},
    {"release of B", OAPI_KEY_B, MOD_NONE, true},
    {"left Shift + 1", OAPI_KEY_1, MOD_LSHIFT, false},
    {"right Shift + 3", OAPI_KEY_3, MOD_RSHIFT, false},
    {"Shift + Ctrl + G", OAPI_KEY_G, MOD_LSHIFT | MOD_LCONTROL, false},
    {"Shift + B", OAPI_KEY_B, MOD_RSHIFT, false},
    {"Shift + P", OAPI_KEY_P, MOD_LSHIFT, false},
    {"key 8 (code 9)", OAPI_KEY_8, MOD_NONE, false},
    {"comma (code 51)", OAPI_KEY_COMMA, MOD_NONE, false},
    {"escape (code 1)", OAPI_KEY_ESCAPE, MOD_NONE, false},
    {"A, inside the range", OAPI_KEY_A, MOD_NONE, false},
    {"F1", OAPI_KEY_F1, MOD_NONE, false},
};

TEST_F(KeyCommandsTest, ReleasesShiftAndForeignKeysAreLeftToTheHost)
{
    const std::vector<int> before = codesOf(tower);
    for (const HostKeyCase &c : host_key_cases) {
        SCOPED_TRACE(c.name);
        clearUnconsumedKeys(*sim);
        const int result =
            c.release ? releaseKey(*sim, c.key, c.modifiers) : pressKey(*sim, c.key, c.modifiers);
        if (!c.release)
            releaseKey(*sim, c.key, c.modifiers);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(codesOf(tower), before);
        EXPECT_FALSE(inputBox(*sim).open);
        const std::vector<HostKey> host = unconsumedKeys(*sim);
        ASSERT_FALSE(host.empty());
        EXPECT_EQ(host.front().key, c.key);
    }
}

TEST_F(KeyCommandsTest, CtrlAndAltActAsThePlainKey)
{
    EXPECT_EQ(pressKey(*sim, OAPI_KEY_1, MOD_LCONTROL), 1);
    EXPECT_EQ(tower.carriage_status, 1);
    EXPECT_EQ(pressKey(*sim, OAPI_KEY_3, MOD_RCONTROL | MOD_LALT), 1);
    EXPECT_EQ(tower.arms_status, 1);
}

TEST_F(KeyCommandsTest, BSwitchesTheCatchOnAndOff)
{
    // The QDA engaging (G twice) is sent out again.
    tapKey(*sim, OAPI_KEY_G);
    tapKey(*sim, OAPI_KEY_G);
    ASSERT_EQ(tower.qda_status, 3);
    EXPECT_EQ(tapKey(*sim, OAPI_KEY_B), 1);
    EXPECT_EQ(tower.catch_enabled, 1);
    // Switching on commands the arms open, the carriage up, the slew to the centre and the
    // QDA out of the way.
    EXPECT_EQ(tower.arms_status, 1);
    EXPECT_EQ(tower.carriage_status, 3);
    EXPECT_EQ(tower.slew_status, 5);
    EXPECT_EQ(tower.qda_status, 1);
    EXPECT_EQ(tapKey(*sim, OAPI_KEY_B), 1);
    EXPECT_EQ(tower.catch_enabled, 0);
    // Any value other than 0 counts as on.
    tower.catch_enabled = 2;
    EXPECT_EQ(tapKey(*sim, OAPI_KEY_B), 1);
    EXPECT_EQ(tower.catch_enabled, 0);
}

TEST_F(KeyCommandsTest, KeysMoveNothingUntilThePreStep)
{
    tapKey(*sim, OAPI_KEY_3);
    EXPECT_EQ(tower.arms_proc, 0.0);
    stepFor(1.0);
    EXPECT_DOUBLE_EQ(tower.arms_proc, 0.5);
}

struct BoxCase {
    DWORD key;
    const char *title;
};

TEST_F(KeyCommandsTest, PAndNOpenTheirNameBoxesEmpty)
{
    const BoxCase cases[] = {
        {OAPI_KEY_P, "Enter Catch Target Name"},
        {OAPI_KEY_N, "Attach Launcher (Enter Name)"},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.title);
        const std::vector<int> before = codesOf(tower);
        EXPECT_EQ(tapKey(*sim, c.key), 1);
        const InputBoxInfo box = inputBox(*sim);
        EXPECT_TRUE(box.open);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.text, "");
        EXPECT_EQ(box.vislen, 50);
        EXPECT_EQ(box.usrdata, nullptr);
        EXPECT_EQ(codesOf(tower), before);
        EXPECT_TRUE(dismissInputBox(*sim));
    }
}

} // namespace
} // namespace vardon_test

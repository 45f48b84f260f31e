// The name boxes opened by P and N, confirmed with typed text, and the target-name message
// by which the catch-target box hands its word to the focus tower.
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
const std::string long_word(300, 'w');

class NameBoxesTest : public TowerTest
{
protected:
    NameBoxesTest() : tower_handle(createTower()), tower(towerFor(tower_handle))
    {
        sim->setFocus(tower_handle);
    }

    std::string catchTarget() const { return tower.catch_target; }
    void setCatchTarget(const char *name)
    {
        std::strncpy(tower.catch_target, name, sizeof tower.catch_target - 1);
    }

    // Opens the catch-target box with P and confirms it with the text.
    void typeTarget(const std::string &text)
    {
        ASSERT_EQ(tapKey(*sim, OAPI_KEY_P), 1);
        EXPECT_TRUE(confirmInputBox(*sim, text));
        EXPECT_FALSE(inputBox(*sim).open);
    }

    OBJHANDLE tower_handle;
    vardon &tower;
};

struct TypedCase {
    const char *name;
    std::string typed;
    std::string stored;
};

TEST_F(NameBoxesTest, TheFirstTypedWordBecomesTheTarget)
{
    const TypedCase cases[] = {
        {"one word", "Returner-2", "Returner-2"},
        {"empty", "", "AUTO"},
        {"blanks only", "   \t ", "AUTO"},
        {"leading blanks, two words", "   First Second", "First"},
        {"a blank inside a name", "Space Ship", "Space"},
        {"tabs and a line end around it", "\tRet\n", "Ret"},
        {"a plus stays a plus", "A+B", "A+B"},
        {"a 300-character word is cut to 255", long_word, long_word.substr(0, 255)},
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(c.name);
        setCatchTarget("Previous");
        typeTarget(c.typed);
        EXPECT_EQ(catchTarget(), c.stored);
    }
}

TEST_F(NameBoxesTest, TheNameGoesToTheTowerThatHasTheFocusWhenTheBoxIsConfirmed)
{
    OBJHANDLE other_handle = createTower("Tower2");
    vardon &other = towerFor(other_handle);
    sim->setFocus(tower_handle);
    ASSERT_EQ(tapKey(*sim, OAPI_KEY_P), 1);
    sim->setFocus(other_handle);
    EXPECT_TRUE(confirmInputBox(*sim, "Returner"));
    EXPECT_STREQ(other.catch_target, "Returner");
    EXPECT_EQ(catchTarget(), "AUTO");
}

TEST_F(NameBoxesTest, TheNameTravelsAsAKeyRelease)
{
    // Confirmed while a vessel without the tower's handler has the focus, the message reaches
    // the host as that vessel leaves it: a release, which the host's own keys ignore.
    OBJHANDLE plain = createVessel("Plain", "plain", returnerClass(1000), VesselStart());
    ASSERT_EQ(tapKey(*sim, OAPI_KEY_P), 1);
    sim->setFocus(plain);
    clearUnconsumedKeys(*sim);
    EXPECT_TRUE(confirmInputBox(*sim, "Returner"));
    const std::vector<HostKey> host = unconsumedKeys(*sim);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].key, DWORD(TARGET_NAME_KEY));
    EXPECT_FALSE(host[0].down);
    EXPECT_EQ(catchTarget(), "AUTO");
}

struct MessageCase {
    const char *name;
    std::string text;
    std::string stored;
};

TEST_F(NameBoxesTest, TheTargetNameMessageIsTakenWhateverItsDownFlagAndBytes)
{
    // A name whose byte at the left Shift's code has the held bit: the text is not a
    // keyboard state.
    std::string shifted(OAPI_KEY_LSHIFT, 'a');
    shifted += "\xC3\xA9z";
    const MessageCase cases[] = {
        {"plain word", "Ret", "Ret"},
        {"blanks only keep the name", " \t\n ", "Previous"},
        {"empty keeps the name", "", "Previous"},
        {"leading blanks", "  Ret Two", "Ret"},
        {"bytes with the held bit", shifted, shifted},
        {"a long word is cut", long_word, long_word.substr(0, 255)},
    };
    VESSEL *vessel = sim->vesselInterface(tower_handle);
    for (const MessageCase &c : cases) {
        for (bool down : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (down ? " (down)" : " (up)"));
            setCatchTarget("Previous");
            std::string text = c.text;
            EXPECT_EQ(vessel->SendBufferedKey(TARGET_NAME_KEY, down, &text[0]), 1);
            EXPECT_EQ(catchTarget(), c.stored);
        }
    }
    // Without a text the host hands an all-zero state: no word.
    setCatchTarget("Previous");
    EXPECT_EQ(vessel->SendBufferedKey(TARGET_NAME_KEY, false, nullptr), 1);
    EXPECT_EQ(catchTarget(), "Previous");
}

TEST_F(NameBoxesTest, TheLauncherBoxPutsTheNamedVesselOnTheMount)
{
    OBJHANDLE launcher =
        createVessel("Rocket", "rocket", launcherClass(20000, 100000), VesselStart());
    sim->setFocus(tower_handle);
    ASSERT_EQ(tapKey(*sim, OAPI_KEY_N), 1);
    EXPECT_TRUE(confirmInputBox(*sim, "  Rocket  "));
    VesselInfo info;
    ASSERT_TRUE(vesselInfo(*sim, launcher, info));
    EXPECT_EQ(info.parent, tower_handle);
}

} // namespace
} // namespace vardon_test

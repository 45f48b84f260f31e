// Keys for the focus vessel, with the keyboard state the simulator hands over.
#include "SimFolder.h"
#include "standin/Controls.h"

#include <set>

namespace
{

using presentation_test::PresentationTest;

// Gives the focus to a fixture vessel that records each key call with the 256-byte state it came
// with. The tests compare that record, the returned value (1 when consumed, 0 when left to the
// host) and the host's own list of unconsumed keys.
class Keyboard : public PresentationTest
{
protected:
    void SetUp() override
    {
        h = createVessel("Fixture", "fixture");
        ASSERT_NE(h, nullptr);
        sim->setFocus(h);
    }

    // The keys held in the state of the last key call.
    std::set<DWORD> heldKeys() const
    {
        std::set<DWORD> held;
        // Needs at least one key call on record, since back() on an empty vector is undefined.
        const fixture::KeyCall &last = recordFor(h).keys.back();
        // EXPECT rather than ASSERT: a fatal assertion needs a function that returns void.
        EXPECT_EQ(last.state.size(), 256u);
        for (DWORD k = 0; k < last.state.size(); ++k) {
            // A byte is either 0 or exactly 0x80; other bits set beside the high one would fail
            // here.
            EXPECT_TRUE(last.state[k] == 0 || last.state[k] == 0x80) << k;
            if (last.state[k] & 0x80)
                held.insert(k);
        }
        return held;
    }

    OBJHANDLE h = nullptr;
};

TEST_F(Keyboard, HeldKeysAndModifiersArriveWithBit0x80)
{
    // Left and right modifiers are separate keys, so each flag must set its own entry and leave
    // its twin at 0.
    const struct {
        unsigned modifiers;
        std::set<DWORD> held;
    } cases[] = {
        {standin::MOD_NONE, {OAPI_KEY_V}},
        {standin::MOD_LSHIFT, {OAPI_KEY_V, OAPI_KEY_LSHIFT}},
        {standin::MOD_RSHIFT | standin::MOD_RCONTROL,
         {OAPI_KEY_V, OAPI_KEY_RSHIFT, OAPI_KEY_RCONTROL}},
        {standin::MOD_LCONTROL | standin::MOD_LALT | standin::MOD_RALT,
         {OAPI_KEY_V, OAPI_KEY_LCONTROL, OAPI_KEY_LALT, OAPI_KEY_RALT}},
    };
    for (const auto &c : cases) {
        // The fixture leaves V to the host, hence 0.
        EXPECT_EQ(standin::pressKey(*sim, OAPI_KEY_V, c.modifiers), 0);
        EXPECT_EQ(recordFor(h).keys.back().key, DWORD(OAPI_KEY_V));
        EXPECT_TRUE(recordFor(h).keys.back().down);
        EXPECT_EQ(heldKeys(), c.held) << c.modifiers;
        standin::releaseKey(*sim, OAPI_KEY_V, c.modifiers);
        EXPECT_FALSE(recordFor(h).keys.back().down);
        // The release is sent with the same modifiers, so they stay held in its state and V alone
        // has gone.
        std::set<DWORD> after = c.held;
        after.erase(OAPI_KEY_V);
        EXPECT_EQ(heldKeys(), after) << "a released key is no longer held";
    }
}

TEST_F(Keyboard, KeysStayHeldUntilReleased)
{
    standin::pressKey(*sim, OAPI_KEY_J);
    standin::pressKey(*sim, OAPI_KEY_G);
    EXPECT_EQ(heldKeys(), (std::set<DWORD>{OAPI_KEY_J, OAPI_KEY_G}));
    // The state seen on a release is the one after it: J is already out while G, pressed later,
    // remains.
    standin::releaseKey(*sim, OAPI_KEY_J);
    EXPECT_EQ(heldKeys(), (std::set<DWORD>{OAPI_KEY_G}));
}

TEST_F(Keyboard, UnconsumedKeysGoToTheHost)
{
    // Consumed on press and on release, so this tap adds nothing to the host's list; the two
    // entries below are both from P.
    EXPECT_EQ(standin::tapKey(*sim, fixture::kConsumedKey), 1);
    EXPECT_EQ(standin::tapKey(*sim, OAPI_KEY_P, standin::MOD_LSHIFT), 0);
    const std::vector<standin::HostKey> host = standin::unconsumedKeys(*sim);
    ASSERT_EQ(host.size(), 2u); // P pressed and released
    EXPECT_EQ(host[0].key, DWORD(OAPI_KEY_P));
    EXPECT_TRUE(host[0].down);
    EXPECT_EQ(host[0].modifiers, unsigned(standin::MOD_LSHIFT));
    EXPECT_FALSE(host[1].down);
    standin::clearUnconsumedKeys(*sim);
    EXPECT_TRUE(standin::unconsumedKeys(*sim).empty());
}

TEST_F(Keyboard, OpenBoxOrMissingFocusKeepsKeysFromVessels)
{
    standin::tapKey(*sim, fixture::kBoxKey); // opens the fixture's box
    ASSERT_TRUE(standin::inputBox(*sim).open);
    // Counted after the box key's own calls, so that only a call made while the box is open could
    // change it.
    const std::size_t calls = recordFor(h).keys.size();
    EXPECT_EQ(standin::pressKey(*sim, OAPI_KEY_K), standin::KEY_NOT_DELIVERED);
    EXPECT_EQ(recordFor(h).keys.size(), calls);
    EXPECT_TRUE(standin::unconsumedKeys(*sim).empty()) << "the host does not hear it either";
    ASSERT_TRUE(standin::dismissInputBox(*sim));
    // K is consumed once the box is gone, so the host's list stays empty and the count of 1 below
    // is G alone.
    EXPECT_EQ(standin::pressKey(*sim, OAPI_KEY_K), 1);

    // Unlike an open box, which swallows the key, a lack of focus passes it on to the host, though
    // both return KEY_NOT_DELIVERED.
    sim->setFocus(nullptr);
    EXPECT_EQ(standin::pressKey(*sim, OAPI_KEY_G), standin::KEY_NOT_DELIVERED);
    ASSERT_EQ(standin::unconsumedKeys(*sim).size(), 1u) << "without a focus vessel the host has it";
    EXPECT_EQ(standin::unconsumedKeys(*sim)[0].key, DWORD(OAPI_KEY_G));
}

TEST_F(Keyboard, SendBufferedKeyReachesThatVesselAtOnce)
{
    OBJHANDLE other = createVessel("Other", "fixture");
    ASSERT_NE(other, nullptr);
    // The focus is put on h explicitly, so a key that arrives at the other vessel cannot have come
    // by way of the focus.
    sim->setFocus(h);
    // Consumed by the vessel, so it must not show in the host's list at the end of the test.
    EXPECT_EQ(iface(other).SendBufferedKey(fixture::kConsumedKey), 1);
    ASSERT_EQ(recordFor(other).keys.size(), 1u);
    EXPECT_TRUE(recordFor(other).keys[0].down);
    EXPECT_EQ(recordFor(other).keys[0].state, std::vector<unsigned char>(256, 0))
        << "no state given: an all-zero one";
    // The call takes plain char, where 0x80 may be negative; the record holds unsigned bytes, so
    // it compares equal to 0x80.
    char state[256] = {};
    state[OAPI_KEY_RSHIFT] = char(0x80);
    EXPECT_EQ(iface(other).SendBufferedKey(OAPI_KEY_M, false, state), 0);
    EXPECT_EQ(recordFor(other).keys[1].state[OAPI_KEY_RSHIFT], 0x80);
    EXPECT_FALSE(recordFor(other).keys[1].down);
    EXPECT_TRUE(recordFor(h).keys.empty()) << "the focus vessel heard nothing";
    // Left by the vessel, the key goes on to the host as it was sent.
    const std::vector<standin::HostKey> host = standin::unconsumedKeys(*sim);
    ASSERT_EQ(host.size(), 1u);
    EXPECT_EQ(host[0].key, DWORD(OAPI_KEY_M));
    EXPECT_FALSE(host[0].down);
}

} // namespace

// The pilot script format: what each line means, and errors that name the line.
#include "script/Script.h"

#include <gtest/gtest.h>

namespace
{

// Parses a single line, given without a line break at its end, and returns its action.
sim::Action parseOne(const std::string &line)
{
    sim::Script s;
    std::string error;
    EXPECT_TRUE(sim::parseScript(line, "t.pilot", s, error)) << error;
    EXPECT_EQ(s.actions.size(), 1u);
    // The expectations above do not stop the function, so a failed parse comes this far. The
    // default action then avoids indexing an empty list, and the caller's own checks report the
    // case.
    return s.actions.empty() ? sim::Action() : s.actions[0];
}

TEST(Script, KeysWithModifiers)
{
    // Modifiers are compared in order, so Ctrl+Alt must give control before alt. A modifier
    // without a side means the left key, and only rshift selects the right one here. Letter case
    // does not matter, and a hex number is taken as the key code itself.
    struct Case {
        const char *line;
        DWORD key;
        std::vector<DWORD> held;
    } cases[] = {
        {"1 key N", OAPI_KEY_N, {}},
        {"1 key n", OAPI_KEY_N, {}},
        {"1 key 1", OAPI_KEY_1, {}},
        {"1 key Shift+1", OAPI_KEY_1, {OAPI_KEY_LSHIFT}},
        {"1 key rshift+B", OAPI_KEY_B, {OAPI_KEY_RSHIFT}},
        {"1 key Ctrl+Alt+V", OAPI_KEY_V, {OAPI_KEY_LCONTROL, OAPI_KEY_LALT}},
        {"1 key F1", OAPI_KEY_F1, {}},
        {"1 key 0x33", 0x33, {}},
        {"1 key esc", OAPI_KEY_ESCAPE, {}},
    };
    for (const Case &c : cases) {
        const sim::Action a = parseOne(c.line);
        EXPECT_EQ(a.kind, sim::ActionKind::Key) << c.line;
        EXPECT_EQ(a.key, c.key) << c.line;
        EXPECT_EQ(a.held, c.held) << c.line;
    }
}

TEST(Script, ActionsAndTheirArguments)
{
    // Sixteen lines, of which the comment and the blank one give no action, leaving 14. Both end
    // lines count as actions.
    const char *text = "# a launch\n"
                       "0.5 confirm Booster one   # first word counts for the tower\n"
                       "1 confirm \"  spaced \\\"name\\\" \"\n"
                       "1 confirm\n"
                       "+2 dismiss\n"
                       "4 throttle Booster 0.75\n"
                       "4 throttle Booster 1 over 6\n"
                       "5 warp 10\n"
                       "6 save out/after.scn\n"
                       "7 hud 1024x768\n"
                       "7 hud 1280X1024 3\n"
                       "8 focus Returner\n"
                       "9 guide Returner 6 150\n"
                       "\n"
                       "120 end\n"
                       "130 end\n";
    sim::Script s;
    std::string error;
    ASSERT_TRUE(sim::parseScript(text, "t.pilot", s, error)) << error;
    ASSERT_EQ(s.actions.size(), 14u);
    const auto &a = s.actions;
    EXPECT_EQ(a[0].line, 2);
    EXPECT_EQ(a[0].text, "Booster one");
    // source is the line without its time and without the trailing comment.
    EXPECT_EQ(a[0].source, "confirm Booster one");
    // Quotes keep the blanks at either end, and \" inside them becomes a plain quote.
    EXPECT_EQ(a[1].text, "  spaced \"name\" ");
    // confirm without text is valid and gives an empty string, unlike save or key, which need
    // their argument.
    EXPECT_EQ(a[2].text, "");
    EXPECT_EQ(a[3].kind, sim::ActionKind::Dismiss);
    // A leading + counts from the time of the line before: 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(a[3].t, 3.0);
    EXPECT_DOUBLE_EQ(a[4].a, 0.75);
    // Without "over" the ramp time is 0; the next action's "over 6" gives 6.
    EXPECT_DOUBLE_EQ(a[4].b, 0.0);
    EXPECT_DOUBLE_EQ(a[5].b, 6.0);
    EXPECT_DOUBLE_EQ(a[6].a, 10.0);
    EXPECT_EQ(a[7].text, "out/after.scn");
    EXPECT_EQ(a[8].kind, sim::ActionKind::Hud);
    EXPECT_DOUBLE_EQ(a[8].a, 1024);
    EXPECT_DOUBLE_EQ(a[8].b, 768);
    // The mode is 2 when the line gives none. The next hud line sets 3 and also shows that a
    // capital X is accepted between the sizes.
    EXPECT_EQ(a[8].mode, 2);
    EXPECT_EQ(a[9].mode, 3);
    EXPECT_EQ(a[10].text, "Returner");
    EXPECT_EQ(a[11].kind, sim::ActionKind::Guide);
    EXPECT_DOUBLE_EQ(a[11].a, 6);
    EXPECT_DOUBLE_EQ(a[11].b, 150);
    // Of the two end lines, 120 and 130, the earlier one sets the script's end.
    EXPECT_DOUBLE_EQ(s.end, 120.0);
}

TEST(Script, ErrorsNameTheLine)
{
    struct Case {
        const char *text;
        const char *message;
    } cases[] = {
        {"1 key N\n2 kee N\n", "t.pilot:2: unknown action 'kee'"},
        {"\n\n  # note\nsoon key N\n", "t.pilot:4: time 'soon' is not a number"},
        {"5 key N\n3 key V\n", "t.pilot:2: time 3 is earlier than the line before"},
        {"-1 key N\n", "t.pilot:1: time must not be negative"},
        {"1\n", "t.pilot:1: missing action after the time"},
        {"1 key\n", "t.pilot:1: missing key name"},
        {"1 key Q+N\n", "t.pilot:1: unknown modifier 'Q'"},
        {"1 key Shift+Nope\n", "t.pilot:1: unknown key 'Nope'"},
        {"1 key 0x100\n", "t.pilot:1: unknown key '0x100'"},
        {"1 key N V\n", "t.pilot:1: unexpected 'V' after the key"},
        {"1 confirm \"open\n", "t.pilot:1: the text has no closing '\"'"},
        {"1 throttle Booster\n", "t.pilot:1: missing throttle level"},
        {"1 throttle Booster 1.5\n", "t.pilot:1: throttle level must be from 0 to 1"},
        {"1 throttle Booster 1 during 3\n", "t.pilot:1: expected 'over SECONDS'"},
        {"1 throttle Booster 1 over -3\n", "t.pilot:1: ramp time must not be negative"},
        {"1 warp 0\n", "t.pilot:1: time acceleration must be above 0"},
        {"1 warp 1e6\n", "t.pilot:1: time acceleration must be above 0 and at most 100000"},
        {"1 hud 100000x100000\n",
         "t.pilot:1: HUD size '100000x100000' is larger than the largest HUD, 8192x8192"},
        {"1 warp fast\n", "t.pilot:1: time acceleration 'fast' is not a number"},
        {"1 save\n", "t.pilot:1: missing file name"},
        {"1 hud 1024\n", "t.pilot:1: HUD size '1024' is not WIDTHxHEIGHT"},
        {"1 hud 1024x768.5\n", "t.pilot:1: HUD size '1024x768.5' is not WIDTHxHEIGHT"},
        {"1 hud 1024x768 7\n", "t.pilot:1: HUD mode '7' is not 0 to 3"},
        {"1 guide Returner 0 150\n", "t.pilot:1: descent speed must be above 0"},
        {"1 guide Returner 6\n", "t.pilot:1: missing height"},
        {"1 dismiss now\n", "t.pilot:1: unexpected 'now' after dismiss"},
        {"1 warp nan\n", "t.pilot:1: time acceleration 'nan' is not a number"},
    };
    for (const Case &c : cases) {
        sim::Script s;
        std::string error;
        EXPECT_FALSE(sim::parseScript(c.text, "t.pilot", s, error)) << c.text;
        // Only the start of the message is compared, so an entry may give just its beginning, as
        // long as that includes the file and line.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
}

TEST(Script, MissingFileIsNamed)
{
    sim::Script s;
    std::string error;
    // Reading from disk is loadScript's part; the other tests hand their text straight to
    // parseScript.
    EXPECT_FALSE(sim::loadScript("/nonexistent/x.pilot", s, error));
    // Only the path is required, which leaves the rest of the wording free.
    EXPECT_NE(error.find("/nonexistent/x.pilot"), std::string::npos);
}

} // namespace

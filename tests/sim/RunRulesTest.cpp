// Rules of the runner's story that hold in every run: each event told once, towers named
// only when there are several and each drawn at its own moments, the tower found wherever it
// stands in the scenario and only when its own module drives it, and a pilot's text handed
// to the simulator's script byte for byte.
#include "RunSupport.h"

#include "events/EventLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

TEST(RunRules, EachEventIsPrintedOnceAndOneTowerGoesUnnamed)
{
    // quietRun() sets quiet; it is switched off here so that the event lines reach printed, which
    // the counts below rely on.
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.quiet = false;
    o.events = scratch.path("events.jsonl");
    std::string printed;
    const sim::RunResult r = simtest::run(o, &printed);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::vector<std::string> out = simtest::lines(printed);
    for (const sim::Event &e : r.events) {
        EXPECT_TRUE(e.tower.empty()) << e.text();
        const std::string line = sim::eventLine(e);
        // Whole lines are compared, so an event quoted inside a longer line does not count. A
        // second event with the same text would give 2 and fail as well.
        EXPECT_EQ(std::count(out.begin(), out.end(), line), 1) << line;
    }
    // The events file holds one JSON object per line, so its line count must equal the number of
    // events. With a single tower the "tower" key must not occur in it at all.
    EXPECT_EQ(simtest::lines(simtest::readBytes(o.events)).size(), r.events.size());
    EXPECT_EQ(simtest::readBytes(o.events).find("\"tower\""), std::string::npos);
}

TEST(RunRules, WithTwoTowersEachIsDrawnAtItsOwnMoments)
{
    simtest::Scratch scratch;
    std::string scn =
        simtest::readBytes(std::string(SIM_TEST_ROOT) + "/Scenarios/Vardon/Two towers.scn");
    // A second launcher beside the second tower, for its pilot to put on its mount.
    scn.insert(scn.find("END_SHIPS"), "Booster-B:VardonLauncher\n  STATUS Landed Earth\n"
                                      "  POS -97.1560000 26.0070000\n  HEADING 0.00\nEND\n");
    sim::Options o = simtest::quietRun();
    o.scenario = scratch.write("two.scn", scn);
    // The focus line comes first so that the key and the confirmed name that follow go to
    // Vardon-B.
    o.script = scratch.write("two.pilot", "0.5 focus Vardon-B\n1 key N\n1.5 confirm Booster-B\n"
                                          "3 end\n");
    o.report = scratch.path("report");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    std::vector<std::string> held;
    for (const sim::Picture &p : r.record.pictures) {
        if (p.label == "held") {
            held.push_back(p.tower);
        }
    }
    // The order in which the two towers reach "held" is not part of the rule, so the names are
    // sorted first. Comparing whole vectors still fails when a tower has no such picture or has
    // two.
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<std::string>{"Vardon", "Vardon-B"})) << r.record.picture_note;
}

TEST(RunRules, ATargetListedBeforeTheTowerIsFound)
{
    simtest::Scratch scratch;
    std::string scn =
        simtest::readBytes(std::string(SIM_TEST_ROOT) + "/Scenarios/Vardon/default.scn");
    // Both positions are taken before anything is erased. The cut runs from Returner's header up
    // to END_SHIPS, so any block standing after Returner would move along with it.
    const std::size_t ret = scn.find("Returner:"), end = scn.find("END_SHIPS");
    const std::string returner = scn.substr(ret, end - ret);
    scn.erase(ret, end - ret);
    // 12 is the length of "BEGIN_SHIPS" (11) plus its line break, which puts the block directly at
    // the head of the list.
    scn.insert(scn.find("BEGIN_SHIPS\n") + 12, returner);
    // Guards the premise: if the move had not put the target ahead of the tower, the run could
    // succeed without testing anything.
    ASSERT_LT(scn.find("Returner:"), scn.find("Vardon:vardon"));
    sim::Options o = simtest::quietRun();
    o.scenario = scratch.write("first.scn", scn);
    o.script = std::string(SIM_TEST_ROOT) + "/Scenarios/Vardon/default.pilot";
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const sim::Event *captured = sim::firstEvent(r.events, "captured");
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->word("vessel"), "Returner");
}

TEST(RunRules, AVardonVesselOfAnotherModuleIsRefusedAsAMissingOneIs)
{
    simtest::Scratch scratch;
    // The vessel's config is overwritten below, so the run gets its own copy of the simulator
    // folder and the one the other tests use stays as it is.
    const std::string root = scratch.path("root");
    fs::create_directories(root);
    for (const char *dir : {"Config", "Modules", "Meshes", "Scenarios"}) {
        fs::copy(fs::path(SIM_TEST_ROOT) / dir, fs::path(root) / dir, fs::copy_options::recursive);
    }
    const fs::path other(SIM_TEST_OTHER_MODULE);
    // The other module is really present in Modules, so the refusal must come from its being the
    // wrong one, not from a file that cannot be found.
    fs::copy_file(other, fs::path(root) / "Modules" / other.filename());
    // stem() drops the extension, since Module takes the bare name. The unnamed stream closes at
    // the end of the statement, so the file is complete before the run reads it.
    std::ofstream(root + "/Config/Vessels/vardon.cfg", std::ios::trunc)
        << "ClassName = vardon\nModule = " << other.stem().string() << "\n";
    sim::Options o = simtest::quietRun();
    o.root = root;
    const sim::RunResult r = simtest::run(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.error.find("Vardon of class vardon is driven by"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("not the tower's module"), std::string::npos) << r.error;
    // Zero steps shows that the refusal comes before the simulation advances.
    EXPECT_EQ(r.steps, 0);
}

// A Lua string literal's bytes: its decimal and character escapes undone.
std::string luaBytes(const std::string &literal)
{
    std::string out;
    // Starts after the opening quote and stops before the closing one.
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            out += literal[i];
        } else if (std::isdigit(static_cast<unsigned char>(literal[i + 1]))) {
            int v = 0, n = 0;
            // A decimal escape takes at most three digits: \0019 gives byte 1 and then the
            // character 9. The loop leaves i one past the last digit, and the step back below
            // makes up for the outer loop's own increment.
            for (++i; n < 3 && std::isdigit(static_cast<unsigned char>(literal[i])); ++n, ++i) {
                v = v * 10 + (literal[i] - '0');
            }
            --i;
            out += static_cast<char>(v);
        } else {
            // The character after the backslash stands for itself, which fits escaped quotes and
            // backslashes.
            out += literal[++i];
        }
    }
    return out;
}

TEST(RunRules, AControlCharacterInAPilotLineReachesTheLuaScriptUnchanged)
{
    simtest::Scratch scratch;
    // The literal is split because a hex escape takes every hex digit that follows: "\x019" would
    // be the single byte 0x19. The 9 also tests the script's escapes, as byte 1 written as \1
    // before it would read back as byte 19.
    const std::string name = std::string("Boo\x01") + "9\x7fster";
    sim::Options o = simtest::quietRun();
    o.script = scratch.write("odd.pilot", "0.5 key N\n1 confirm " + name + "\n1.5 dismiss\n");
    o.end = 2;
    o.lua = scratch.path("odd.lua");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string lua = simtest::readBytes(o.lua);
    EXPECT_EQ(lua.find('\x01'), std::string::npos) << "no raw control character";
    // The note of the confirm line: its text, escaped, between its quotes.
    const std::string note = "{1, \"note\", ";
    const std::size_t at = lua.find(note);
    ASSERT_NE(at, std::string::npos) << lua;
    // open is at the literal's opening quote. close finds the quote before the brace, and the + 1
    // below keeps that quote, because luaBytes expects both.
    const std::size_t open = at + note.size(), close = lua.find("\"}", open);
    const std::string text = luaBytes(lua.substr(open, close + 1 - open));
    // rfind from position 0 is a starts-with test. The note goes on after the colon, and that part
    // is left open.
    EXPECT_EQ(text.rfind("confirm " + name + ":", 0), 0u) << text;
}

} // namespace

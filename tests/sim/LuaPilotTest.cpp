// The pilot written as a Lua scenario script (--lua): what the simulator is to play, at the
// script's times, and nothing a name could smuggle into the code.
#include "RunSupport.h"

#include <gtest/gtest.h>

namespace
{

// The plan's entries, one a line, with their comments.
std::vector<std::string> entries(const std::string &lua)
{
    std::vector<std::string> out;
    for (const std::string &l : simtest::lines(lua)) {
        if (l.rfind("  {", 0) == 0) {
            out.push_back(l);
        }
    }
    return out;
}

TEST(LuaPilot, TheDefaultPilotAsTheSimulatorPlaysIt)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.lua = scratch.path("default.lua");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string lua = simtest::readBytes(o.lua);
    EXPECT_NE(lua.find("dofile(\"./Script/VardonPilot/pilot.lua\").play{\n  tower = \"Vardon\",\n"),
              std::string::npos)
        << lua;
    // The box's name cannot be typed in from a script: the plan makes the attachment that
    // the box made, the launcher's first point onto the tower's first, at the confirm's time.
    const std::vector<std::string> want = {
        "  {0, \"guide\", \"Returner\", 6, 135, 6000000}, -- \"guide Returner 6 135\"",
        "  {0.5, \"key\", 49}, -- \"key N\"",
        "  {1, \"attach\", \"Vardon\", 0, \"Booster\", 0}, -- \"confirm Booster\", as the box did",
        "  {1.5, \"key\", 47}, -- \"key V\"",
        "  {2, \"throttle\", \"Booster\", 1, 6}, -- \"throttle Booster 1 over 6\"",
        "  {17, \"key\", 48}, -- \"key B\"",
        "  {50, \"end\"},",
    };
    EXPECT_EQ(entries(lua), want) << lua;
}

TEST(LuaPilot, WhatTheSimulatorsScriptsCannotDoIsNotedAndNamesStayStrings)
{
    simtest::Scratch scratch;
    sim::Options o = simtest::quietRun();
    o.script = scratch.write("odd.pilot", "0.5 key N\n"
                                          "1 confirm \"Nobody\\\"); os.exit(\"\n"
                                          "1.5 dismiss\n"
                                          "2 key Shift+1\n"
                                          "2.5 warp 2\n");
    o.end = 3;
    o.lua = scratch.path("odd.lua");
    const sim::RunResult r = simtest::run(o);
    ASSERT_EQ(r.status, 0) << r.error;
    const std::vector<std::string> have = entries(simtest::readBytes(o.lua));
    ASSERT_EQ(have.size(), 6u);
    EXPECT_EQ(have[1],
              "  {1, \"note\", \"confirm \\\"Nobody\\\\\\\"); os.exit(\\\": a script cannot "
              "type into an input box, and this one attached nothing\"},");
    EXPECT_EQ(have[2], "  {1.5, \"note\", \"dismiss: a script cannot close an input box\"},");
    EXPECT_EQ(have[3], "  {2, \"key\", 2, 42}, -- \"key Shift+1\"") << "the key with Shift held";
    EXPECT_EQ(have[4], "  {2.5, \"warp\", 2}, -- \"warp 2\"");
    EXPECT_EQ(have[5], "  {3, \"end\"},") << "the run's end, where the script has none";
}

} // namespace

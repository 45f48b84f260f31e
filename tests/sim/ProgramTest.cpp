// vardon-sim as a user meets it: exit status and messages for scripts it cannot play and
// command lines it cannot read.
#include "RunSupport.h"

#include <gtest/gtest.h>

namespace
{

TEST(Program, ScriptErrorsNameTheirLine)
{
    struct Case {
        const char *script;
        const char *message;
    } cases[] = {
        // Lines it cannot read stop the run before it starts.
        {"# launch\n1 key N\n\n2 confrim Booster\n", "bad.pilot:4: unknown action 'confrim'"},
        {"1 key N\n2 throttle Booster full\n", "bad.pilot:2: throttle level 'full' is not"},
        // Lines it cannot carry out stop the run where they stand.
        {"1 confirm Booster\n", "bad.pilot:1: no input box is open to confirm"},
        {"1 key N\n2 confirm Booster\n3 throttle Boostr 1\n", "bad.pilot:3: no vessel named"},
        {"1 key N\n2 key V\n", "bad.pilot:2: the key went nowhere: an input box is open"},
    };
    for (const Case &c : cases) {
        simtest::Scratch scratch;
        const std::string script = scratch.write("bad.pilot", c.script);
        const simtest::Program p =
            simtest::runProgram("--quiet --script \"" + script + "\"", scratch);
        EXPECT_EQ(p.status, 1) << c.script;
        EXPECT_NE(p.err.find(c.message), std::string::npos) << "stderr: " << p.err;
    }
}

TEST(Program, CommandLine)
{
    struct Case {
        const char *args;
        int status;
        const char *out;
        const char *err;
    } cases[] = {
        {"--help", 0, "Usage: vardon-sim", ""},
        {"--frobnicate", 2, "", "unknown option '--frobnicate'"},
        {"--every 0", 2, "", "--every: '0' is not a whole number"},
        {"no-such.scn --end 1", 1, "", "no-such.scn"},
        {"--end 3 --stats", 0, "steps per second", ""},
        {"--end 3 --quiet", 0, "", ""},
    };
    for (const Case &c : cases) {
        simtest::Scratch scratch;
        const simtest::Program p = simtest::runProgram(c.args, scratch);
        EXPECT_EQ(p.status, c.status) << c.args << "\n" << p.err;
        EXPECT_NE(p.out.find(c.out), std::string::npos) << c.args << "\nstdout: " << p.out;
        EXPECT_NE(p.err.find(c.err), std::string::npos) << c.args << "\nstderr: " << p.err;
        if (std::string(c.args) == "--end 3 --quiet") {
            EXPECT_EQ(p.out, "") << "quiet prints nothing";
        }
    }
}

} // namespace

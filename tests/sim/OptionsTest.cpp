// The command line: values in both spellings, and the refusals that matter.
#include "cli/Options.h"

#include <gtest/gtest.h>

#include <regex>
#include <vector>

namespace
{

// Feeds argument lists to the option parser and checks the three outcomes it can give here: a run
// with its options filled in, a refusal with a message, or a request for help. The helper puts a
// program name in front, as main would receive it, so the lists below hold just what a user types.
// Each list is parsed into a new Options, so what is not named keeps its default.
sim::Parsed parse(std::vector<const char *> args, sim::Options &o, std::string &error)
{
    args.insert(args.begin(), "vardon-sim");
    return sim::parseOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(Options, NoArgumentIsTheDefaultRun)
{
    sim::Options o;
    std::string error;
    ASSERT_EQ(parse({}, o, error), sim::Parsed::Run);
    EXPECT_EQ(o.scenario, "");
    EXPECT_EQ(o.root, ".");
    EXPECT_DOUBLE_EQ(o.step, 0.01);
    // A negative end stands for "none given". It cannot come from the command line, where --end -4
    // is refused.
    EXPECT_LT(o.end, 0);
    EXPECT_EQ(o.every, 1);
    EXPECT_FALSE(o.quiet);
}

TEST(Options, ValuesAndFlags)
{
    sim::Options o;
    std::string error;
    // The list mixes "--name value" with "--name=value" and puts the scenario, which has no option
    // name, first.
    ASSERT_EQ(parse({"my.scn",
                     "--script",
                     "p.pilot",
                     "--step=0.02",
                     "--end",
                     "30",
                     "--warp",
                     "2",
                     "--seed",
                     "42",
                     "--save",
                     "o.scn",
                     "--csv",
                     "t.csv",
                     "--every",
                     "10",
                     "--events=e.jsonl",
                     "--report",
                     "rep",
                     "--quiet",
                     "--stats",
                     "--no-progress",
                     "--root",
                     "/sim"},
                    o, error),
              sim::Parsed::Run)
        << error;
    EXPECT_EQ(o.scenario, "my.scn");
    EXPECT_EQ(o.script, "p.pilot");
    EXPECT_DOUBLE_EQ(o.step, 0.02);
    EXPECT_DOUBLE_EQ(o.end, 30);
    EXPECT_DOUBLE_EQ(o.warp, 2);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.save, "o.scn");
    EXPECT_EQ(o.csv, "t.csv");
    EXPECT_EQ(o.every, 10);
    EXPECT_EQ(o.events, "e.jsonl");
    EXPECT_EQ(o.report, "rep");
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.stats);
    EXPECT_FALSE(o.progress);
    EXPECT_EQ(o.root, "/sim");
}

TEST(Options, Refusals)
{
    // Some cases sit on an edge. In "--step --end 5" the next option must not be swallowed as the
    // step's value, yet in "--end -4" the -4 is taken as a value and then refused. "2x" must not
    // pass as 2, and 1e-9 is refused though it is above zero.
    struct Case {
        std::vector<const char *> args;
        const char *message;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"--step"}, "--step needs a value"},
        {{"--step", "--end", "5"}, "--step needs a value"},
        {{"--save", "--quiet"}, "--save needs a value"},
        {{"--report", "r", "--lua", "r"}, "--report and --lua name one file"},
        {{"--step", "0"}, "--step: '0' is not a step length"},
        {{"--step", "1e-9"}, "--step: '1e-9' is not a step length"},
        {{"--end", "-4"}, "--end: '-4' is not a time"},
        {{"--warp", "0"}, "--warp: '0' is not a time acceleration"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--every", "0"}, "--every: '0' is not a whole number of 1 or more"},
        {{"--every", "2x"}, "--every: '2x' is not a whole number"},
        {{"--csv="}, "--csv: empty value"},
        {{"a.scn", "b.scn"}, "more than one scenario"},
    };
    for (const Case &c : cases) {
        sim::Options o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), sim::Parsed::Error) << c.message;
        // rfind with position 0 matches only at the start, so the message must begin with this
        // text but may go on after it.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
    }
}

TEST(Options, HelpNamesEveryOption)
{
    sim::Options o;
    std::string error;
    // Help is asked for after another flag and still decides the result.
    EXPECT_EQ(parse({"--quiet", "--help"}, o, error), sim::Parsed::Help);
    const std::string help = sim::helpText();
    for (const std::string &name : sim::optionNames()) {
        // Each at the start of a line of its own: "--end" is not "--every".
        const std::regex line("(^|\\n)  (SCENARIO, )?" + name + " ");
        // The blank after the name keeps a longer option that begins the same way from matching.
        // The optional "SCENARIO, " lets --root or another option share its line with the scenario
        // argument.
        EXPECT_TRUE(std::regex_search(help, line)) << name;
    }
}

} // namespace

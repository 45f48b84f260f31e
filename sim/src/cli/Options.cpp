/*
 * Turns the command line into an Options value, or into an error text that names the argument at
 * fault. The parser looks an argument up in a table of flags, then in a table of options with a
 * value, and takes what is left as the scenario. Both tables hold pointers to members of Options,
 * so most options need just a row, while numbers get their range check in setValue. Parsing works
 * on a local copy, which reaches the caller after the last check has passed.
 */
#include "cli/Options.h"

#include "output/Formatted.h"
#include "run/Bounds.h"
#include "run/Paths.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace sim
{

const char *const kDefaultScenario = "Scenarios/Vardon/default.scn";

namespace
{

// Bounds of the step length, seconds: below the lower one a run never ends in practice.
const double kShortestStep_s = 1e-4;
const double kLongestStep_s = 10.0;

// The defaults and limits here are plain text and do not follow the constants, so a changed bound
// or default has to be carried over by hand.
const char kHelp[] =
    "Usage: vardon-sim [SCENARIO] [OPTIONS]\n"
    "Flies a scenario headless in the stand-in simulator, plays a pilot script against it\n"
    "and tells what the tower did. With no scenario it flies the default launch and catch,\n"
    "Scenarios/Vardon/default.scn with its pilot script default.pilot.\n"
    "\n"
    "  SCENARIO, --scenario FILE  scenario to load (a path, or one under ROOT/Scenarios)\n"
    "  --script FILE              pilot script (default: SCENARIO with .pilot, if present)\n"
    "  --root DIR                 simulator folder with Config/, Modules/, Meshes/ (default .)\n"
    "  --step SECONDS             step length (default 0.01)\n"
    "  --end SECONDS              simulation time to stop at, the script's 'end' passed over\n"
    "                             (default: the script's 'end', or 10 s after its last line)\n"
    "  --warp FACTOR              time acceleration at the start, at most 100000 (default 1)\n"
    "  --seed N                   seed of the host's random numbers (default 1)\n"
    "  --save FILE                write the scenario as the host saves it at the end\n"
    "  --csv FILE                 write a timeline, one row per sampled step\n"
    "  --every N                  with --csv: a row every N steps (default 1)\n"
    "  --events FILE              write the events as JSON lines (t, event, ...)\n"
    "  --report DIR               write DIR/index.html: plots, events, HUD and pictures\n"
    "  --lua FILE                 write the pilot as played as a Lua scenario script for the\n"
    "                             simulator (played there by Script/VardonPilot/pilot.lua)\n"
    "  --quiet                    print nothing but errors\n"
    "  --stats                    print steps per second and heap allocations per step\n"
    "  --strict                   a warning of the host (a class file, a scenario line, a\n"
    "                             module, a mesh) fails the run, with exit status 3\n"
    "  --no-progress              no progress bar, even on a terminal\n"
    "  --help                     this text\n"
    "\n"
    "Exit status: 0 when the run ended, 1 when the scenario, the script or an output failed,\n"
    "2 for a wrong command line, 3 when --strict and the host warned.\n";

// Accepts the text if strtod reads it to its end: "0.5" passes, "0.5s" does not. An empty text
// needs its own test, because strtod then stops at the terminator and would seem to have read it
// all. errno catches overflow, and isfinite refuses "inf" and "nan", which strtod reads without
// error. out is overwritten even when the result is false.
bool toDouble(const char *text, double &out)
{
    char *end = nullptr;
    errno = 0;
    out = std::strtod(text, &end);
    return *text != '\0' && *end == '\0' && errno == 0 && std::isfinite(out);
}

bool toWhole(const char *text, unsigned long long &out)
{
    // strtoull takes a leading minus and wraps the result, so "-1" would come back as the largest
    // unsigned value.
    if (*text == '-' || *text == '\0') {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    out = std::strtoull(text, &end, 10);
    return *end == '\0' && errno == 0;
}

// A word that is an option of its own, not a value: "--end", "-h" (a negative number such
// as "-4" is a value).
bool looksLikeOption(const char *word)
{
    // A dash followed by a digit, a dot or nothing is not an option, so "-4", "-.5" and "-" can be
    // values.
    return word[0] == '-' && (word[1] == '-' || (word[1] >= 'a' && word[1] <= 'z') ||
                              (word[1] >= 'A' && word[1] <= 'Z'));
}

// Options that take a value, and where it goes.
enum class Takes { Text, Step, End, Warp, Seed, Every };
// text is set for Takes::Text and null for the other kinds; setValue follows it in the Text case
// alone, so a new Text row must have it.
struct ValueOption {
    const char *name;
    Takes takes;
    std::string Options::*text;
};
const ValueOption kValueOptions[] = {
    {"--scenario", Takes::Text, &Options::scenario},
    {"--script", Takes::Text, &Options::script},
    {"--root", Takes::Text, &Options::root},
    {"--save", Takes::Text, &Options::save},
    {"--csv", Takes::Text, &Options::csv},
    {"--events", Takes::Text, &Options::events},
    {"--report", Takes::Text, &Options::report},
    {"--lua", Takes::Text, &Options::lua},
    {"--step", Takes::Step, nullptr},
    {"--end", Takes::End, nullptr},
    {"--warp", Takes::Warp, nullptr},
    {"--seed", Takes::Seed, nullptr},
    {"--every", Takes::Every, nullptr},
};

// value is what the flag stores when present, which lets "--no-progress" switch a member off with
// the same code that switches the others on.
struct FlagOption {
    const char *name;
    bool Options::*flag;
    bool value;
};
const FlagOption kFlags[] = {
    {"--quiet", &Options::quiet, true},
    {"--stats", &Options::stats, true},
    {"--strict", &Options::strict, true},
    {"--no-progress", &Options::progress, false},
};

// The entry of an option table with this name, or null.
template <class Entry, std::size_t N>
const Entry *named(const Entry (&table)[N], const std::string &name)
{
    // The whole name has to match: "--rep" does not find "--report" and ends as an unknown option.
    for (const Entry &e : table) {
        if (name == e.name) {
            return &e;
        }
    }
    return nullptr;
}

// Checks one value and stores it in o. On false, o is unchanged and error holds the message; the
// numbers are read into locals first, so a refused one never reaches o.
bool setValue(const ValueOption &opt, const char *value, Options &o, std::string &error)
{
    const std::string bad = std::string(opt.name) + ": '" + value + "' ";
    double d = 0;
    unsigned long long n = 0;
    switch (opt.takes) {
    case Takes::Text:
        if (*value == '\0') {
            error = std::string(opt.name) + ": empty value";
            return false;
        }
        o.*opt.text = value;
        return true;
    case Takes::Step:
        if (!toDouble(value, d) || d < kShortestStep_s || d > kLongestStep_s) {
            error = bad + "is not a step length from 0.0001 to 10 seconds";
            return false;
        }
        o.step = d;
        return true;
    case Takes::End:
        if (!toDouble(value, d) || d < 0) {
            error = bad + "is not a time of 0 seconds or more";
            return false;
        }
        o.end = d;
        return true;
    case Takes::Warp:
        if (!toDouble(value, d) || d <= 0 || d > kHighestWarp) {
            error =
                bad + formatted("is not a time acceleration above 0 and at most %g", kHighestWarp);
            return false;
        }
        o.warp = d;
        return true;
    case Takes::Seed:
        if (!toWhole(value, n)) {
            error = bad + "is not a whole number of 0 or more";
            return false;
        }
        o.seed = n;
        return true;
    case Takes::Every:
        // The upper bound keeps the cast below exact, since long may have just 32 bits and end at
        // 2147483647.
        if (!toWhole(value, n) || n < 1 || n > 1000000000ULL) {
            error = bad + "is not a whole number of 1 or more";
            return false;
        }
        o.every = static_cast<long>(n);
        return true;
    }
    return false;
}

// Two outputs named to one file would write over each other.
bool distinctOutputs(const Options &o, std::string &error)
{
    struct Output {
        const char *option;
        std::string file;
    };
    // An output that was not asked for has an empty name and is skipped below. --report stands
    // here twice, as the page it writes and as its folder, so "--csv out/index.html --report out"
    // is caught as well as "--csv out --report out".
    const Output outputs[] = {
        {"--save", o.save},
        {"--csv", o.csv},
        {"--events", o.events},
        {"--report", o.report.empty() ? std::string() : o.report + "/index.html"},
        {"--report", o.report},
        {"--lua", o.lua},
    };
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
            const Output &a = outputs[i], &b = outputs[j];
            // Option names are compared as strings so that the two --report entries are not held
            // against each other.
            if (!a.file.empty() && !b.file.empty() && std::string(a.option) != b.option &&
                sameFile(a.file, b.file)) {
                error =
                    std::string(a.option) + " and " + b.option + " name one file, '" + a.file + "'";
                return false;
            }
        }
    }
    return true;
}

} // namespace

const char *helpText()
{
    return kHelp;
}

// Built from the tables the parser uses, so a new row shows up here by itself. The short form "-h"
// is left out.
std::vector<std::string> optionNames()
{
    // --help, read before the tables, and the tables' options.
    std::vector<std::string> names = {"--help"};
    for (const FlagOption &f : kFlags) {
        names.push_back(f.name);
    }
    for (const ValueOption &v : kValueOptions) {
        names.push_back(v.name);
    }
    return names;
}

// Reads the arguments from left to right and stops at the first error or request for help, so
// "--help" wins over mistakes after it but not over those before it. out is written on Parsed::Run
// alone, and error is set on Parsed::Error alone. When an option with a value is repeated, the
// last one counts.
Parsed parseOptions(int argc, const char *const *argv, Options &out, std::string &error)
{
    Options o;
    bool scenarioGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            return Parsed::Help;
        }
        if (const FlagOption *flag = named(kFlags, arg)) {
            o.*flag->flag = flag->value;
            continue;
        }
        // Splits at the first '=', so "--csv=a=b" gives the name "--csv" and the value "a=b".
        // Without one, find returns npos and substr keeps the whole argument. Flags were matched
        // unsplit above, so "--quiet=1" is an unknown option.
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (const ValueOption *opt = named(kValueOptions, name)) {
            const char *value = nullptr;
            if (eq != std::string::npos) {
                // A value after '=' is taken as it stands, even if it starts with a dash. A
                // separate word that looks like an option is not swallowed: "--csv --quiet"
                // reports that --csv needs a value.
                value = argv[i] + eq + 1;
            } else if (i + 1 < argc && !looksLikeOption(argv[i + 1])) {
                value = argv[++i];
            } else {
                error = name + " needs a value";
                return Parsed::Error;
            }
            if (!setValue(*opt, value, o, error)) {
                return Parsed::Error;
            }
            // Counts --scenario as the scenario too, so that a bare word after it is refused.
            // Options without a text member have null here and never match.
            scenarioGiven = scenarioGiven || opt->text == &Options::scenario;
            continue;
        }
        // A lone "-" passes this test and is taken as the scenario.
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option '" + arg + "'";
            return Parsed::Error;
        }
        if (scenarioGiven) {
            error = "more than one scenario: '" + o.scenario + "' and '" + arg + "'";
            return Parsed::Error;
        }
        o.scenario = arg;
        scenarioGiven = true;
    }
    // Has to wait until the loop is done, because the outputs can be named in any order.
    if (!distinctOutputs(o, error)) {
        return Parsed::Error;
    }
    out = o;
    return Parsed::Run;
}

} // namespace sim

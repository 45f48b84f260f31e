// Files the host cannot read give one message naming the file and line, and leave the
// world as it was.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "standin/Sim.h"

#include <cctype>
#include <gtest/gtest.h>

namespace
{
// Gives the host faulty files and checks both its words and the state it is left in. Faults that
// stop a load run as one test per table row: the row's text becomes a scenario, and the single
// error must name file and line. Lines that are merely odd go through a helper that loads the text
// in a simulator of its own and collects the warnings, as those files must still load. Expected
// line numbers are counted by hand from the start of the ships section, so a change to the
// scenario's frame moves them all.
struct BadFile {
    const char *what;
    std::string ships; // the BEGIN_SHIPS section's body (line 11 is its first line)
    int line;          // the line the message must name (0: the file itself)
    const char *file;  // the file it must name: "" for the scenario
};
// Cases print by name, so that their test names stay the same from build to build.
void PrintTo(const BadFile &c, std::ostream *os)
{
    *os << c.what;
}

// At 300 characters this passes the limit of 255 for a line by itself, whatever else stands on
// that line.
const std::string kLong(300, 'x');

class BadScenario : public ::testing::TestWithParam<BadFile>
{
};

TEST_P(BadScenario, IsRefusedWithFileAndLine)
{
    SimFolder folder;
    // All four faulty class files are written for every row, but only a row that names one of
    // these classes expects a message about it. Keeper's own class is sound, so it can be made
    // beside them.
    folder.write("Config/Vessels/Heavy.cfg", "; heavy\nMass = heavy\n");
    folder.write("Config/Vessels/Open.cfg", "Mass = 1\nBEGIN_ATTACHMENT\nC 0 0 0 0 0 1 0 1 0 X\n");
    // The point's line has six numbers before its name, where three vectors of three are needed.
    folder.write("Config/Vessels/Short.cfg", "BEGIN_ATTACHMENT\nC 0 0 0 0 0 1 X\nEND_ATTACHMENT\n");
    folder.write("Config/Vessels/Open2.cfg", "BEGIN_DOCKLIST\n0 0 1 0 0 1 0 1 0\n");
    standin::Sim sim(folder.root());
    // This vessel is there before the load, so the test can tell a refused scenario from one that
    // cleared the world first.
    const OBJHANDLE keeper = sim.createVessel("Keeper", "Probe");
    const std::string scn = folder.scenario("Scenarios/bad.scn", GetParam().ships);
    std::string error;
    EXPECT_FALSE(sim.loadScenario(scn, &error));
    // An empty name, seen by its first character being the terminator, stands for the scenario
    // itself.
    const std::string file =
        *GetParam().file ? folder.path(GetParam().file) : folder.path("Scenarios/bad.scn");
    EXPECT_NE(error.find(file + ":" + std::to_string(GetParam().line) + ": "), std::string::npos)
        << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Nothing of the file is kept; the world that was there still is.
    ASSERT_EQ(sim.vessels().size(), 1u);
    EXPECT_EQ(sim.vessels()[0], keeper);
    EXPECT_EQ(oapiGetVesselCount(), 1u);
    // The error is also the last line logged, so nothing may be logged after it during the failed
    // load.
    EXPECT_EQ(sim.logLines().back(), error);
    // A step shows that the surviving world can still run after the refusal.
    sim.step(0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadScenario,
    ::testing::Values(
        BadFile{"block without END", "A:Block\n  STATUS Landed Earth\n", 11, ""},
        BadFile{"unknown class", "A:Block\nEND\nB:Nothing\nEND\n", 13, ""},
        BadFile{"class out of its folder", "A:../Vessels/Block\nEND\n", 11, ""},
        BadFile{"class by absolute path", "A:/etc/Block\nEND\n", 11, ""},
        BadFile{"header without class", "Lonely\nEND\n", 11, ""},
        BadFile{"bad number", "A:Probe\n  STATUS Landed Earth\n  POS east 12\nEND\n", 13, ""},
        BadFile{"unknown status", "A:Block\n  STATUS Sleeping Earth\nEND\n", 12, ""},
        BadFile{"line too long", "A:Probe\n  PROBE_WORD " + kLong + "\nEND\n", 12, ""},
        BadFile{"name and class line too long", "A:Block\nEND\n" + kLong + ":Block\nEND\n", 13, ""},
        BadFile{"two of a name", "A:Block\nEND\na:Block\nEND\n", 13, ""},
        BadFile{"attached to nothing", "A:Rocket\n  ATTACHED 0:0,Nobody\nEND\n", 12, ""},
        BadFile{"attached to no point", "A:Block\nEND\nB:Block\n  ATTACHED 0:4,A\nEND\n", 14, ""},
        BadFile{"bad class file", "A:Heavy\nEND\n", 2, "Config/Vessels/Heavy.cfg"},
        BadFile{"open attachment block", "A:Open\nEND\n", 2, "Config/Vessels/Open.cfg"},
        BadFile{"short attachment line", "A:Short\nEND\n", 2, "Config/Vessels/Short.cfg"},
        BadFile{"open other block", "A:Open2\nEND\n", 1, "Config/Vessels/Open2.cfg"}),
    [](const auto &i) {
        // Test names may hold only letters, digits and underscores, so "bad number" becomes
        // bad_number. Two rows whose texts differ only in punctuation would get the same name,
        // which the test library refuses.
        std::string n;
        for (const char *c = i.param.what; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

// One simulator takes all these loads in turn. Each message is searched for its own file's name,
// so one left over from an earlier load cannot pass for the next, and at the end no vessel may
// have come in from any of them.
TEST(BadInput, AMissingFileAnOpenSectionOrABadDateIsRefused)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    std::string error;
    EXPECT_FALSE(sim.loadScenario(folder.path("Scenarios/none.scn"), &error));
    EXPECT_NE(error.find(folder.path("Scenarios/none.scn")), std::string::npos) << error;
    folder.write("Scenarios/date.scn", "BEGIN_ENVIRONMENT\n  Date MJD soon\nEND_ENVIRONMENT\n");
    EXPECT_FALSE(sim.loadScenario(folder.path("Scenarios/date.scn"), &error));
    EXPECT_NE(error.find("date.scn:2: "), std::string::npos) << error;
    // Lines the simulator cannot read whole, where the date and the focus stand.
    folder.write("Scenarios/env.scn",
                 "BEGIN_ENVIRONMENT\n  System Sol ; " + kLong + "\nEND_ENVIRONMENT\n");
    // The excess stands after a semicolon, in a comment, and the line is refused all the same: its
    // length counts before comments are dropped.
    EXPECT_FALSE(sim.loadScenario(folder.path("Scenarios/env.scn"), &error));
    EXPECT_NE(error.find("env.scn:2: line too long"), std::string::npos) << error;
    folder.write("Scenarios/focus.scn", "BEGIN_FOCUS\n  Ship " + kLong + "\nEND_FOCUS\n");
    EXPECT_FALSE(sim.loadScenario(folder.path("Scenarios/focus.scn"), &error));
    EXPECT_NE(error.find("focus.scn:2: line too long"), std::string::npos) << error;
    // The vessel's block is complete, but the section around it never ends. The line to name is 4,
    // where BEGIN_SHIPS opens it.
    folder.write("Scenarios/open.scn", "BEGIN_DESC\nx\nEND_DESC\nBEGIN_SHIPS\nA:Block\nEND\n");
    EXPECT_FALSE(sim.loadScenario(folder.path("Scenarios/open.scn"), &error));
    EXPECT_NE(error.find("open.scn:4: "), std::string::npos) << error;
    EXPECT_TRUE(sim.vessels().empty());
}

} // namespace

namespace
{

// What the host warned of while loading this scenario text.
std::vector<std::string> warningsOf(const SimFolder &folder, const std::string &ships,
                                    bool *loaded = nullptr)
{
    standin::Sim sim(folder.root());
    std::vector<std::string> warned;
    // The observer sees every log line with a flag and keeps only the warnings. It writes into a
    // local vector, so it must not outlive this function's use of it.
    sim.setLogObserver([&warned](const std::string &line, bool warning) {
        if (warning)
            warned.push_back(line);
    });
    std::string error;
    const bool ok = sim.loadScenario(folder.scenario("Scenarios/w.scn", ships), &error);
    EXPECT_TRUE(ok) << error;
    // Loaded means more than a true return here: at least one vessel must be there too.
    if (loaded)
        *loaded = ok && !sim.vessels().empty();
    // The observer is taken off before returning because warned is destroyed before sim, which was
    // declared first; a line logged while the simulator ends would otherwise reach a vector that
    // is gone.
    sim.setLogObserver(nullptr);
    return warned;
}

// Both fragments must stand in the same line; the right place in one warning and the right words
// in another do not count.
bool anyHas(const std::vector<std::string> &lines, const std::string &a, const std::string &b)
{
    for (const std::string &l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos)
            return true;
    return false;
}

TEST(BadInput, ClassAndScenarioLinesThatCannotBeMeantAreWarnedOfAndStillLoad)
{
    SimFolder folder;
    struct Case {
        const char *cfg;
        const char *ships; // after the vessel's header line
        const char *where, *words;
    } cases[] = {
        {"Mass = 0\n", "", "W.cfg:1: ", "Mass = 0 is not a positive mass"},
        {"; a note\nMass = -5\n", "", "W.cfg:2: ", "Mass = -5 is not a positive mass"},
        {"Mass = 10\nMaxMainThrust = -1\n", "", "W.cfg:2: ", "MaxMainThrust = -1 is a negative"},
        {"Mass = 10\nIsp = -3\n", "", "W.cfg:2: ", "Isp = -3 is a negative Isp"},
        {"Mass = 10\nFuelMass = 500\n", "",
         "W.cfg:2: ", "the key \"FuelMass\" is not one the host reads"},
        {"Mass = 10\nPropellantResource1 = 100\n", "  PRPLEVEL 0:7\n",
         "w.scn:13: ", "PRPLEVEL level 7 is beyond 0..1"},
        {"Mass = 10\nPropellantResource1 = 100\n", "  PRPLEVEL 3:0.5\n",
         "w.scn:13: ", "PRPLEVEL for tank 3, but W (class W) has only tank 0"},
        {"Mass = 10\n", "  PRPLEVEL 0:0.5\n", "w.scn:13: ", "has no tank"},
    };
    for (const Case &c : cases) {
        // The same file is overwritten for each case. That works because warningsOf() starts a new
        // simulator every time, with nothing kept from the class as it was before.
        folder.write("Config/Vessels/W.cfg", c.cfg);
        bool loaded = false;
        const std::vector<std::string> warned = warningsOf(
            folder, std::string("W:W\n  STATUS Landed Earth\n") + c.ships + "END\n", &loaded);
        EXPECT_TRUE(loaded) << c.words;
        EXPECT_TRUE(anyHas(warned, c.where, c.words)) << c.words << "\n"
                                                      << (warned.empty() ? "" : warned[0]);
    }
    // The unknown key's warning lists what the host reads, a key it looks up included.
    folder.write("Config/Vessels/W.cfg", "Mass = 10\nMaxFeul = 5\n");
    const std::vector<std::string> warned = warningsOf(folder, "W:W\nEND\n");
    // The misspelt key and the right one must be in one warning, which shows that the list of
    // known keys comes with the complaint.
    EXPECT_TRUE(anyHas(warned, "MaxFeul", "MaxFuel")) << (warned.empty() ? "" : warned[0]);
    EXPECT_TRUE(anyHas(warned, "MaxFeul", "MeshName"));
    // The test classes of the folder, as written, are taken without a word.
    EXPECT_TRUE(warningsOf(folder, "A:Rocket\n  PRPLEVEL 0:0.5\nEND\nB:Block\nEND\n").empty());
}

} // namespace

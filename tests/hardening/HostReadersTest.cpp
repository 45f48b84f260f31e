// Numbers the host's readers cannot hold: not finite, or read as numbers but beyond what the
// reader makes of them. Refused with the file and line, like any other unreadable value, never
// wrapped or taken as infinity.
#include "TowerWorld.h"
#include "script/Script.h"
#include "standin/MeshFile.h"

#include <sstream>
#include <string>

namespace vardon_test
{
namespace
{
struct BadLine {
    const char *what;
    std::string line;
};

// "file:N: " for the line of text that holds line.
std::string locationOf(const std::string &file, const std::string &text, const std::string &line)
{
    const size_t at = text.find(line);
    size_t n = 1;
    for (size_t i = 0; i < at && i < text.size(); ++i)
        n += text[i] == '\n';
    return file + ":" + std::to_string(n) + ": ";
}

class HostReaders : public TowerTest
{
};

// Numbers that are not finite, and indexes of tanks, thrusters and attachment points that no
// point can have.
TEST_F(HostReaders, NumbersNoFieldCanHoldAreRefusedWithTheLine)
{
    const BadLine cases[] = {
        {"position not a number", "POS nan 0"},
        {"height infinite", "ALT inf"},
        {"relative position too large", "RPOS 1e999 0 0"},
        {"level not finite", "PRPLEVEL 0:-infinity"},
        {"tank", "PRPLEVEL 1e308:1"},
        {"thruster", "THLEVEL 4294967296:1"},
        {"child point", "ATTACHED 1e20:0,Tower"},
        {"parent point", "ATTACHED 0:5e9,Tower"},
    };
    folder.writeClass("Rocket", launcherClass(1000, 0));
    for (const BadLine &c : cases) {
        newWorld();
        const std::string text =
            scenarioText({landedShip("Tower", "vardon"), landedShip("Rocket", "Rocket", {c.line})});
        const std::string path = folder.write("Scenarios/test.scn", text);
        std::string error;
        EXPECT_FALSE(sim->loadScenario(path, &error)) << c.what;
        EXPECT_NE(error.find(locationOf("test.scn", text, c.line)), std::string::npos)
            << c.what << ": " << error;
    }
}

// A class file's numbers: one that is not finite is refused with its line; a key given twice
// takes its last value, as the simulator reads it.
TEST_F(HostReaders, ClassNumbersNotFiniteAreRefusedAndARepeatedKeyTakesTheLast)
{
    for (const char *bad : {"Mass = nan", "Size = inf", "CW = 0.1 0.1 1e999 0.1"}) {
        folder.writeClassText("Bad", std::string("; a class\n") + bad + "\n");
        newWorld();
        std::string error;
        EXPECT_EQ(sim->createVessel("B", "Bad", standin::VesselStart(), &error), nullptr) << bad;
        EXPECT_NE(error.find("Bad.cfg:2: "), std::string::npos) << bad << ": " << error;
    }
    folder.writeClassText("Twice", "Mass = 10\nSize = 3\nMass = 20\n");
    newWorld();
    const OBJHANDLE h = sim->createVessel("T", "Twice");
    ASSERT_NE(h, nullptr);
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(*sim, h, info));
    EXPECT_EQ(info.empty_mass, 20);
}

// A colour is stored in single precision, counts, indexes and flags in 32 bits: a number
// beyond either is refused, never taken as infinity or wrapped to another number.
TEST_F(HostReaders, MeshNumbersBeyondTheirStorageAreRefused)
{
    const std::string group = "GEOM 1 1\n0 0 0 0 1 0\n0 0 0\n";
    const std::string material = "MATERIALS 1\nm\nMATERIAL m\n1 1 1 1\n1 1 1 1\n";
    struct BadMesh {
        const char *what;
        std::string text;
        const char *line; // the line the message must name
    } const cases[] = {
        {"colour", "MSHX1\nGROUPS 1\nMATERIAL 1\n" + group + material + "1e39 1 1 1\n0 0 0 1\n",
         "1e39 1 1 1"},
        {"material index", "MSHX1\nGROUPS 1\nMATERIAL 4294967297\n" + group, "MATERIAL 4294967297"},
        {"flag", "MSHX1\nGROUPS 1\nFLAG 1FFFFFFFF\n" + group, "FLAG 1FFFFFFFF"},
    };
    for (const BadMesh &c : cases) {
        std::istringstream in(c.text);
        standin::Mesh out;
        std::string error;
        EXPECT_FALSE(standin::parseMesh(in, "test.msh", out, &error)) << c.what;
        EXPECT_NE(error.find(locationOf("test.msh", c.text, c.line)), std::string::npos)
            << c.what << ": " << error;
    }
}

// Relative times add up; a sum no number holds is refused where it happens.
TEST_F(HostReaders, ScriptTimesThatAddUpToInfinityAreRefused)
{
    sim::Script script;
    std::string error;
    EXPECT_FALSE(sim::parseScript("1e308 warp 2\n+1e308 warp 1\n", "t.pilot", script, error));
    EXPECT_NE(error.find("t.pilot:2: "), std::string::npos) << error;
}

} // namespace
} // namespace vardon_test

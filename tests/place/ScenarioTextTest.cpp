// The scenario's text as the simulator reads it: comments, a description that looks like
// sections, several date lines; the tool changes the lines the simulator would read, and only
// those.
#include "PlaceSupport.h"
#include "TestFolder.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{

TEST(PlaceScenarioText, CommentsADescriptionOfSectionsAndTwoDatesAreReadAsTheSimulatorReadsThem)
{
    test_support::TestFolder folder("place");
    std::string text = place_test::shipped("Catch only.scn");
    // A description that quotes a ship block, a second date line, comments after the keys.
    text.replace(text.find("END_DESC"), 8,
                 "BEGIN_SHIPS\nReturner:VardonReturner\nEND\nEND_SHIPS\nEND_DESC");
    text.replace(text.find("END_ENVIRONMENT"), 15, "  Date MJD 60000 ; later\nEND_ENVIRONMENT");
    text.replace(text.find("  PRPLEVEL 0:1.000000\nEND"), 25,
                 "  PRPLEVEL 0:1.000000 ; full\nEND ; the returner");
    const std::string file = folder.write("commented.scn", text);
    const auto r = place_test::runPlace({file, "--date", "60677.2", "--vessel", "Returner", "--pos",
                                         "20", "1400", "10", "--out", file});
    ASSERT_TRUE(r.ok) << r.error;
    const std::string out = folder.write("commented.scn", r.out);
    EXPECT_NE(r.out.find("BEGIN_SHIPS\nReturner:VardonReturner\nEND\nEND_SHIPS\nEND_DESC"),
              std::string::npos)
        << "the description is as written";
    EXPECT_EQ(r.out.find("MJD 60000 "), std::string::npos) << "every date line says the new one";
    EXPECT_NE(r.out.find("  PRPLEVEL 0:1.000000 ; full\nEND ; the returner"), std::string::npos)
        << r.out;
    standin::Sim sim(PLACE_TEST_ROOT);
    std::string error;
    ASSERT_TRUE(sim.loadScenario(out, &error)) << error;
    EXPECT_NEAR(sim.mjd(), 60677.2, 1e-9);
    const auto shown = place_test::runPlace({out, "--show"});
    ASSERT_TRUE(shown.ok) << shown.error;
    EXPECT_NE(shown.out.find("--pos 20.000 1400.000 10.000 --vel 0.000 0.000 0.000"),
              std::string::npos)
        << shown.out;
}

} // namespace

// What vardon-place refuses, and how it says where: the file and line, or the option.
#include "PlaceSupport.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table: args go to runPlace as they stand, and every string in said must turn up
// somewhere in the error, in no set order.
struct Refused {
    const char *what;
    std::vector<std::string> args;
    std::vector<std::string> said; // each in the message
};

TEST(PlaceBadInput, EachRefusalNamesTheFileAndLineOrTheOption)
{
    test_support::TestFolder folder("place");
    const std::string plain = place_test::shippedPath("default.scn");
    std::string no_tower = place_test::shipped("Catch only.scn");
    // The 13 characters are the whole of "Vardon:vardon", so only the class after the colon
    // changes. If the shipped text no longer holds it, find gives npos and replace throws, so the
    // case can't run on an unaltered scenario.
    no_tower.replace(no_tower.find("Vardon:vardon"), 13, "Vardon:VardonLauncher");
    const std::string launch = place_test::shippedPath("Launch only.scn");
    std::string broken = place_test::shipped("default.scn");
    // Swaps a number for a word within one line, so the line count stays and the refusal can be
    // checked by line number below.
    broken.replace(broken.find("  HEADING 0.00"), 14, "  HEADING east");
    const std::string files[] = {folder.write("no tower.scn", no_tower),
                                 folder.write("broken.scn", broken)};
    // The ":37:" and ":23:" expected below are line numbers in the shipped Launch only.scn and
    // default.scn. Adding or removing a line above those places in either scenario means changing
    // them here too.
    const Refused cases[] = {
        {"an unknown tower", {plain, "--tower", "Vardon-C", "--show"}, {plain, "--tower"}},
        {"no tower at all", {files[0], "--show"}, {files[0], "class vardon", "--tower"}},
        {"an unknown vessel",
         {plain, "--vessel", "Nobody", "--pos", "0", "200", "0"},
         {plain, "no vessel \"Nobody\"", "--vessel"}},
        {"an unknown frame",
         {plain, "--vessel", "Returner", "--frame", "sideways", "--pos", "0", "200", "0"},
         {"--frame", "sideways"}},
        {"a place below the ground",
         {plain, "--vessel", "Returner", "--pos", "30", "-2", "0"},
         {"--pos", "below the ground"}},
        {"a point the vessel lacks",
         {plain, "--vessel", "Returner", "--point", "LP", "--pos", "0", "200", "0"},
         {"--point LP"}},
        {"a vessel its parent places",
         {launch, "--vessel", "Booster", "--pos", "0", "200", "0"},
         {launch + ":37:", "attached"}},
        {"a place not given", {plain, "--vessel", "Returner", "--vel", "0", "-5", "0"}, {"--pos"}},
        {"a scenario the host refuses", {files[1], "--date", "60000"}, {files[1] + ":23:"}},
        {"no date", {plain, "--date", "soon"}, {"--date"}},
        {"telling and writing at once", {plain, "--show", "--date", "60000"}, {"--show"}},
    };
    for (const Refused &c : cases) {
        // The checks are EXPECTs, so one failing case does not hide the rest.
        const place_test::Outcome r = place_test::runPlace(c.args);
        EXPECT_FALSE(r.ok) << c.what;
        for (const std::string &s : c.said)
            EXPECT_NE(r.error.find(s), std::string::npos) << c.what << ": " << r.error;
    }
}

} // namespace

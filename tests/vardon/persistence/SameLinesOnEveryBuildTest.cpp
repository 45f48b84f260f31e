// The Windows DLLs read and save a shared set of tower blocks under Wine (tests/windows/msvc);
// the lines they save must be these same bytes, the ones this build saves.
#include "SavedBlock.h"
#include "TowerWorld.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
std::string fileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Blocks of lines, split at blank lines.
std::vector<std::vector<std::string>> blocksOf(const std::string &text)
{
    std::vector<std::vector<std::string>> blocks(1);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    return blocks;
}

class SameLinesOnEveryBuildTest : public TowerTest
{
};

TEST_F(SameLinesOnEveryBuildTest, EachBlockSavesAsTheWindowsDllsSaveIt)
{
    const std::string folder_path = VARDON_SAVE_LINES_DIR;
    const std::string expected = fileText(folder_path + "/saved.txt");
    ASSERT_FALSE(expected.empty()) << folder_path << "/saved.txt";
    std::string saved;
    for (const std::vector<std::string> &block : blocksOf(fileText(folder_path + "/loaded.txt"))) {
        newWorld();
        loadTower(block);
        const std::string path = folder.root() + "/Scenarios/saved.scn";
        std::string error;
        ASSERT_TRUE(sim->saveScenario(path, &error)) << error;
        if (!saved.empty())
            saved += "\n";
        for (const std::string &line :
             towerOwnLines(shipLines(folder.read("Scenarios/saved.scn"), "Tower")))
            saved += line + "\n";
    }
    EXPECT_EQ(saved, expected);
}

} // namespace
} // namespace vardon_test

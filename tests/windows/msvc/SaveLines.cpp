// Runs as orbiter.exe under Wine, from a folder that holds Modules/vardon.dll and loaded.txt:
// blocks of a tower's scenario lines, split by blank lines. Each block goes to a new tower
// as the simulator reads a scenario (class caps, the block, post-creation), and the lines the
// tower then saves go to saved.txt, blocks split by blank lines as in loaded.txt.
#include "host/TowerModule.h"

#include <stdio.h>
#include <string.h>

namespace
{
// Gives the block to a new tower and writes what it saves; the block is emptied.
void saveBlock(const TowerModule &module, TestScenario &block, FILE *out, int &blocks)
{
    static Vessel record;
    resetVessel(record, "Tower");
    VESSEL *v = module.init(&record, 1);
    VESSEL3 *tower = static_cast<VESSEL3 *>(v);
    tower->clbkSetClassCaps(nullptr);
    block.next = 0;
    tower->clbkLoadStateEx(&block, nullptr);
    tower->clbkPostCreation();
    static TestScenario saved;
    saveTower(tower, saved);
    if (blocks++ > 0)
        fputs("\n", out);
    for (int i = 0; i < saved.lines.count; ++i) {
        fputs(saved.lines.line[i], out);
        fputs("\n", out);
    }
    module.exit(v);
    memset(&block, 0, sizeof block);
}
} // namespace

int main()
{
    memset(&simulator, 0, sizeof simulator);
    resetVessel(simulator.ground, "Earth");
    const TowerModule module = loadTowerModule();
    if (!module.dll || !module.init || !module.exit) {
        printf("FAIL Modules\\vardon.dll did not load: error %lu\n", GetLastError());
        return 1;
    }
    FILE *in = fopen("loaded.txt", "rb");
    FILE *out = fopen("saved.txt", "wb");
    if (!in || !out) {
        printf("FAIL cannot open loaded.txt and saved.txt\n");
        return 1;
    }
    static TestScenario block;
    int blocks = 0;
    char line[test_text_size];
    while (fgets(line, sizeof line, in)) {
        line[strcspn(line, "\r\n")] = '\0';
        if (line[0])
            block.lines.add(line);
        else
            saveBlock(module, block, out, blocks);
    }
    saveBlock(module, block, out, blocks);
    fclose(in);
    fclose(out);
    printf("saved %d block(s)\n", blocks);
    return 0;
}

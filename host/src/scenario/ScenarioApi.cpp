// The scenario file functions modules call while the host reads or writes their block.
#include "OrbiterAPI.h"
#include "core/Access.h"
#include "scenario/ScenarioLoad.h"
#include "scenario/ScenarioSave.h"

using namespace standin;

bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line)
{
    World *w = currentWorld();
    if (!w || !w->loading || scn != w->loading)
        return false;
    return w->loading->nextline(line);
}

void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string)
{
    World *w = currentWorld();
    if (w && w->saving && scn == w->saving)
        static_cast<ScenarioWriter *>(w->saving)->item(item, string);
}

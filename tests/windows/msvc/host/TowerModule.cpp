/*
 * Loads the tower DLL, finds its exports and clears the records the tests hand to it. After a
 * failed load each pointer is null; a missing export leaves only its own null, so callers test
 * them before use.
 */
#include "TowerModule.h"

#include <string.h>

TowerModule loadTowerModule()
{
    TowerModule m = {};
    m.dll = LoadLibraryA("Modules\\vardon.dll");
    if (!m.dll)
        return m;
    m.init = reinterpret_cast<OvcInit>(GetProcAddress(m.dll, "ovcInit"));
    m.exit = reinterpret_cast<OvcExit>(GetProcAddress(m.dll, "ovcExit"));
    m.date = reinterpret_cast<ModuleDateFunc>(GetProcAddress(m.dll, "ModuleDate"));
    m.version = reinterpret_cast<ModuleVersionFunc>(GetProcAddress(m.dll, "GetModuleVersion"));
    return m;
}

void resetVessel(Vessel &v, const char *name)
{
    memset(&v, 0, sizeof v);
    v.name = name;
}

void saveTower(VESSEL2 *tower, TestScenario &file)
{
    memset(&file, 0, sizeof file);
    tower->clbkSaveState(&file);
}

// The tower DLL as the test programs load and drive it, the way the simulator does.
#ifndef VARDON_TESTS_MSVC_TOWERMODULE_H
#define VARDON_TESTS_MSVC_TOWERMODULE_H

#include "TestSimulator.h"

typedef VESSEL *(*OvcInit)(OBJHANDLE, int);
typedef void (*OvcExit)(VESSEL *);
typedef const char *(*ModuleDateFunc)();
typedef int (*ModuleVersionFunc)();

// The DLL and the four functions the simulator looks up in it.
struct TowerModule {
    HMODULE dll;
    OvcInit init;
    OvcExit exit;
    ModuleDateFunc date;
    ModuleVersionFunc version;
};

// Loads Modules\vardon.dll from the working folder and finds its exports; the DLL is null
// when it did not load.
TowerModule loadTowerModule();

// A simulator record of this name and nothing else.
void resetVessel(Vessel &v, const char *name);

// The tower's own lines of a save: the test host's default writes none.
void saveTower(VESSEL2 *tower, TestScenario &file);

#endif

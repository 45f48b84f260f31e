// The simulator's plain functions the DLL imports, and the two the SDK's module support
// declares (InitLib, Date2Int). Each definition of an imported declaration is exported.
#include "TestSimulator.h"

#include <stdio.h>
#include <string.h>

OAPIFUNC void InitLib(HINSTANCE hModule);
OAPIFUNC int Date2Int(char *date);

TestSimulator simulator;

// Lines past the 64th are dropped and count stays at 64. A longer line is cut to 255 characters,
// and a null pointer is written out as text.
void TextLog::add(const char *a, const char *b)
{
    if (count < test_max_lines)
        snprintf(line[count++], test_text_size, "%s%s", a ? a : "(null)", b ? b : "(null)");
}

// The result points into the log itself and holds only until the log is cleared.
const char *TextLog::find(const char *text) const
{
    for (int i = 0; i < count; ++i)
        if (strstr(line[i], text))
            return line[i];
    return nullptr;
}

void InitLib(HINSTANCE hModule)
{
    simulator.init_lib_handle = hModule;
    ++simulator.init_lib_calls;
}

// Keeps a copy of the text asked for, so that the test can tell a real question from none.
int Date2Int(char *date)
{
    snprintf(simulator.date_asked, sizeof simulator.date_asked, "%s", date ? date : "");
    return simulator.date_answer;
}

OBJHANDLE oapiGetFocusObject()
{
    return &simulator.tower;
}
VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel)
{
    return hVessel ? static_cast<Vessel *>(hVessel)->iface : nullptr;
}
// Agrees with oapiGetVesselByIndex, which answers for index 0 only; a second tower made by a test
// is not listed.
DWORD oapiGetVesselCount()
{
    return 1;
}
OBJHANDLE oapiGetVesselByIndex(int index)
{
    return index == 0 ? &simulator.tower : nullptr;
}
OBJHANDLE oapiGetObjectByName(char *name)
{
    return name && strcmp(name, simulator.tower.name) == 0 ? &simulator.tower : nullptr;
}
// Serves the ground as well as a tower, since both handles point at a Vessel.
double oapiGetMass(OBJHANDLE hObj)
{
    return hObj ? static_cast<Vessel *>(hObj)->empty_mass : 0.0;
}
bool oapiDeleteVessel(OBJHANDLE, OBJHANDLE)
{
    return false;
}
double oapiGetTimeAcceleration()
{
    return 1.0;
}
// A constant keeps runs repeatable.
double oapiRand()
{
    return 0.5;
}
SURFHANDLE oapiRegisterParticleTexture(char *)
{
    // Its address serves as a handle that is not null and is the same for each texture.
    static int texture;
    return &texture;
}
// Opens nothing: the callback is kept for the test, which calls it in the pilot's place.
void oapiOpenInputBox(char *title, bool (*callback)(void *, char *, void *), char *, int,
                      void *data)
{
    simulator.input_boxes.add(title);
    simulator.box_callback = callback;
    simulator.box_data = data;
}
void oapiWriteLog(char *line)
{
    simulator.log.add(line);
}
// Item and text are joined by one space: "TRGT" and "Returner" give "TRGT Returner".
void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string)
{
    TestScenario &file = *static_cast<TestScenario *>(scn);
    char line[test_text_size];
    snprintf(line, sizeof line, "%s %s", item ? item : "", string ? string : "");
    file.lines.add(line);
}
// Hands out the stored line itself, so a change made through the pointer changes the scenario. At
// the end, line is left as it was.
bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line)
{
    TestScenario &file = *static_cast<TestScenario *>(scn);
    if (file.next >= file.lines.count)
        return false;
    line = file.lines.line[file.next++];
    return true;
}

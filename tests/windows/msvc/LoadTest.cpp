// Runs as orbiter.exe under Wine, from a folder that holds Modules/vardon.dll: loads the tower
// DLL as the simulator does and drives one tower through the callbacks the simulator calls,
// reached through the vtable as the simulator reaches them. Prints one line per check and
// exits with the number that failed.
#include "host/TowerModule.h"

#include <stdio.h>
#include <string.h>

namespace
{
// Becomes the exit code of the program through main, so 0 means that every check made has passed.
int failures = 0;

// The colon and the detail are printed only when detail has text. Its first character is read
// without a test for null, so callers pass an empty string for no detail.
void checkThat(bool ok, const char *what, const char *detail = "")
{
    printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", what, detail[0] ? ": " : "", detail);
    if (!ok)
        ++failures;
}

// Records the HUD's text as drawn.
class RecordingSketchpad : public oapi::Sketchpad
{
public:
    // The sketchpad keeps a reference, so the log must outlive it. Clearing the log here means a
    // drawing is never mixed with lines from an earlier one.
    explicit RecordingSketchpad(TextLog &log) : Sketchpad(nullptr), text(log)
    {
        memset(&text, 0, sizeof text);
    }
    bool Text(int, int, const char *str, int len) override
    {
        char line[test_text_size];
        // The precision limits the copy to len characters, so text that runs on past len is
        // recorded only as far as it was drawn.
        snprintf(line, sizeof line, "%.*s", len, str);
        text.add(line);
        return true;
    }
    TextLog &text;
};

bool sameLines(const TextLog &a, const TextLog &b)
{
    // With equal counts, each index below is in use in both logs.
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i)
        if (strcmp(a.line[i], b.line[i]) != 0)
            return false;
    return true;
}

// The HUD centre is half of the width and height: 512 of 1024 and 384 of 768. The sketchpad
// argument selects the VESSEL3 form of the callback, not the older HDC one.
void drawHud(VESSEL3 *tower, RecordingSketchpad &skp)
{
    HUDPAINTSPEC hps = {};
    hps.W = 1024;
    hps.H = 768;
    hps.CX = 512;
    hps.CY = 384;
    tower->clbkDrawHUD(HUD_SURFACE, &hps, &skp);
}

// Only the fixed start of the line. The search returns the whole line, so the state that follows
// can be compared before and after the key.
const char lights_line[] = "K = Night Lights On/Off: ";
} // namespace

int main()
{
    // Must come before the DLL is loaded: InitLib runs during the load and writes its handle and
    // count into this record, which a later clearing would wipe.
    memset(&simulator, 0, sizeof simulator);
    simulator.date_answer = 160828;
    resetVessel(simulator.tower, "Vardon");
    resetVessel(simulator.ground, "Earth");

    const TowerModule module = loadTowerModule();
    HMODULE dll = module.dll;
    char detail[test_text_size];
    // A failed load returns straight from loadTowerModule, so GetLastError still holds the reason
    // for it.
    snprintf(detail, sizeof detail, "error %lu", dll ? 0ul : GetLastError());
    checkThat(dll != nullptr, "LoadLibrary Modules\\vardon.dll", dll ? "" : detail);
    if (!dll)
        return failures;
    checkThat(simulator.init_lib_calls == 1 && simulator.init_lib_handle == dll,
              "InitLib ran once, with the DLL's handle");

    OvcInit init = module.init;
    OvcExit exit = module.exit;
    ModuleDateFunc date = module.date;
    ModuleVersionFunc version = module.version;
    checkThat(init && exit && date && version, "the four exports are found by their plain names");
    // The pointers are called from here on, so a missing export ends the run.
    if (!(init && exit && date && version))
        return failures;
    checkThat(version() == simulator.date_answer && simulator.date_asked[0],
              "GetModuleVersion answers with the simulator's Date2Int", simulator.date_asked);
    checkThat(date() && date()[0], "ModuleDate gives a date", date() ? date() : "");

    // The VESSEL constructor stores its own address in the record and in last_constructed.
    // Comparing both with the result catches a pointer to some other object or one that was
    // shifted by a cast.
    VESSEL *v = init(&simulator.tower, 1);
    checkThat(v && v == simulator.last_constructed && simulator.tower.iface == v,
              "ovcInit returns the VESSEL its constructor built");
    if (!v)
        return failures;
    VESSEL3 *tower = static_cast<VESSEL3 *>(v);

    tower->clbkSetClassCaps(nullptr);
    // A reference, not a copy: the animation_sets check further down sees what the later callbacks
    // add.
    const Vessel &caps = simulator.tower;
    snprintf(detail, sizeof detail,
             "mesh %s, size %.1f m, mass %.0f kg, %d animations, %d attachments, %d spot lights, "
             "%d beacons, %d streams",
             caps.meshes.count ? caps.meshes.line[0] : "none", caps.size, caps.empty_mass,
             caps.animations, caps.attachments, caps.spot_lights, caps.beacons, caps.streams);
    checkThat(caps.meshes.find("vardon") && caps.size > 0 && caps.empty_mass > 0 &&
                  caps.animations > 0 && caps.attachments > 0 && caps.spot_lights > 0 &&
                  caps.beacons > 0 && caps.streams > 0,
              "clbkSetClassCaps defines the tower", detail);
    tower->clbkPostCreation();
    tower->clbkPreStep(0.0, 0.01, 51544.5);
    checkThat(caps.animation_sets > 0, "clbkPostCreation and clbkPreStep set the animations");

    // A scenario holds 64 lines of 256 characters, over 16 KB, and being static keeps it off the
    // stack.
    static TestScenario before;
    saveTower(tower, before);
    snprintf(detail, sizeof detail, "%d lines, the first '%s'", before.lines.count,
             before.lines.count ? before.lines.line[0] : "");
    // The default clbkSaveState writes nothing and only counts its call, so the seven lines are
    // the tower's own and the count shows that it called the default once.
    checkThat(before.lines.count == 7 && simulator.base_save_calls == 1,
              "clbkSaveState writes seven lines after the simulator's own", detail);

    static TextLog hud_text_before;
    RecordingSketchpad hud_before(hud_text_before);
    drawHud(tower, hud_before);
    // Points into hud_text_before. The second drawing uses a log of its own, so this line is still
    // intact when the two are compared.
    const char *lights = hud_before.text.find(lights_line);
    checkThat(lights && simulator.base_hud_calls == 1, "clbkDrawHUD draws the key lines",
              lights ? lights : "no lights line");

    char kstate[256] = {};
    const int taken = tower->clbkConsumeBufferedKey(OAPI_KEY_K, true, kstate);
    // A step runs between the key and the drawing, so that a change the tower makes only in its
    // step shows as well.
    tower->clbkPreStep(0.01, 0.01, 51544.5);
    static TextLog hud_text_after;
    RecordingSketchpad hud_after(hud_text_after);
    drawHud(tower, hud_after);
    const char *lights_after = hud_after.text.find(lights_line);
    // The null tests come before strcmp, which may not be given a null line.
    checkThat(taken == 1 && lights && lights_after && strcmp(lights, lights_after) != 0,
              "key K is taken and switches the lights on the HUD",
              lights_after ? lights_after : "no lights line");

    static TestScenario after;
    saveTower(tower, after);
    checkThat(after.lines.count == 7 && !sameLines(before.lines, after.lines),
              "the save after the key differs");

    // A second tower reads the first one's lines back and writes them again unchanged.
    static Vessel second;
    // The second tower has a record of its own, so its counters start at zero and the first
    // tower's are left alone.
    resetVessel(second, "Vardon2");
    VESSEL *v2 = init(&second, 1);
    VESSEL3 *tower2 = static_cast<VESSEL3 *>(v2);
    tower2->clbkSetClassCaps(nullptr);
    // Reading starts at the first line; oapiReadScenario_nextline moves this index on.
    after.next = 0;
    tower2->clbkLoadStateEx(&after, nullptr);
    static TestScenario again;
    saveTower(tower2, again);
    // Stays -1 while the lines agree; the loop stops at the first that differs. When only the
    // counts differ it is still -1, and the check fails without a detail.
    int differ = -1;
    for (int i = 0; i < again.lines.count && i < after.lines.count && differ < 0; ++i)
        if (strcmp(again.lines.line[i], after.lines.line[i]) != 0)
            differ = i;
    snprintf(detail, sizeof detail, "line %d: '%s' against '%s'", differ,
             differ >= 0 ? again.lines.line[differ] : "",
             differ >= 0 ? after.lines.line[differ] : "");
    // unknown_lines counts the lines the tower passed on to ParseScenarioLineEx, so zero means it
    // took each of them itself.
    checkThat(sameLines(after.lines, again.lines) && second.unknown_lines == 0,
              "clbkLoadStateEx reads the seven lines back as saved", differ >= 0 ? detail : "");

    // A name typed into the tower's catch-target box reaches the tower (through the host's
    // buffered keys) and its next save.
    simulator.box_callback = nullptr;
    // The callback was cleared just above, so finding one after this key proves that the key
    // opened the box.
    tower->clbkConsumeBufferedKey(OAPI_KEY_P, true, kstate);
    // An array and not a literal, because the callback takes a writable char pointer.
    char typed[] = "Returner";
    const bool box_open = simulator.box_callback != nullptr;
    const bool confirmed = box_open && simulator.box_callback(nullptr, typed, simulator.box_data);
    static TestScenario named;
    saveTower(tower, named);
    const char *target = named.lines.find("TRGT ");
    // The search finds the text anywhere in a line; strcmp then demands that the whole line
    // matches.
    checkThat(box_open && confirmed && target && strcmp(target, "TRGT Returner") == 0,
              "key P opens the target box, and the name confirmed in it is saved",
              target ? target : "no TRGT line");

    // Both towers go before FreeLibrary, because their code lies in the DLL. The null handle
    // afterwards shows that no further reference keeps it loaded.
    exit(v2);
    exit(v);
    checkThat(FreeLibrary(dll) != 0 && GetModuleHandleA("vardon.dll") == nullptr,
              "ovcExit, and the DLL unloads");
    printf("%d check(s) failed\n", failures);
    return failures;
}

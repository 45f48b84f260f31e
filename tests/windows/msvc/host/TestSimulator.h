// A small stand-in of orbiter.exe in Microsoft's ABI: it exports, under the simulator's own
// mangled names, every function the tower DLL imports, and records what the DLL asked of it.
// Nothing here models flight: the functions answer plainly so that the callbacks can run.
#ifndef VARDON_TESTS_MSVC_TESTSIMULATOR_H
#define VARDON_TESTS_MSVC_TESTSIMULATOR_H

#include "Orbitersdk.h"

const int test_text_size = 256;
const int test_max_lines = 64;

// Lines of text the test keeps, each cut to its buffer.
struct TextLog {
    char line[test_max_lines][test_text_size];
    int count;
    void add(const char *a, const char *b = "");
    // The first line that holds this text, or null.
    const char *find(const char *text) const;
};

// A scenario file: the lines the DLL writes, or the lines it is given to read.
struct TestScenario {
    TextLog lines;
    int next;
};

// The simulator's own record of a vessel, behind the OBJHANDLE the DLL is given.
class Vessel
{
public:
    const char *name;
    VESSEL *iface;
    TextLog meshes;
    double size;
    double empty_mass;
    int animations;
    int components;
    int attachments;
    int spot_lights;
    int beacons;
    int streams;
    int animation_sets;
    int unknown_lines;
};

struct TestSimulator {
    HINSTANCE init_lib_handle;
    int init_lib_calls;
    char date_asked[test_text_size];
    int date_answer;
    // this of the last VESSEL constructed: the pointer ovcInit must return.
    VESSEL *last_constructed;
    int base_save_calls;
    int base_hud_calls;
    TextLog log;
    TextLog input_boxes;
    // The callback and the user data of the last box opened.
    bool (*box_callback)(void *, char *, void *);
    void *box_data;
    Vessel tower;
    Vessel ground;
};

extern TestSimulator simulator;

#endif

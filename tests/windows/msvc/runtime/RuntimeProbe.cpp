// A DLL built with the release DLL's runtime pieces and a static object with a constructor and
// a destructor, which the tower module itself does not have today: it shows that the entry
// point runs the static initialisers before DllMain and the atexit handlers at unload.
#include <windows.h>

namespace
{
int *unload_flag = nullptr;
bool made_before_dllmain = false;

struct Witness {
    bool made;
    Witness() : made(true) {}
    ~Witness()
    {
        if (unload_flag)
            ++*unload_flag;
    }
};
Witness witness;
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        made_before_dllmain = witness.made;
    return TRUE;
}

// Whether the static object was made before DllMain saw the attach.
extern "C" __declspec(dllexport) int ProbeMadeFirst()
{
    return made_before_dllmain ? 1 : 0;
}

// The destructor adds one to *flag when the DLL unloads.
extern "C" __declspec(dllexport) void ProbeWatchUnload(int *flag)
{
    unload_flag = flag;
}

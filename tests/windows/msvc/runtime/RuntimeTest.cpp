// Loads runtime_probe.dll and checks its static object's life: made before DllMain, destroyed
// once, at FreeLibrary.
#include <stdio.h>
#include <windows.h>

int main()
{
    HMODULE dll = LoadLibraryA("runtime_probe.dll");
    if (!dll) {
        printf("FAIL LoadLibrary runtime_probe.dll: error %lu\n", GetLastError());
        return 1;
    }
    typedef int (*MadeFirst)();
    typedef void (*WatchUnload)(int *);
    MadeFirst made_first = reinterpret_cast<MadeFirst>(GetProcAddress(dll, "ProbeMadeFirst"));
    WatchUnload watch = reinterpret_cast<WatchUnload>(GetProcAddress(dll, "ProbeWatchUnload"));
    // Both pointers are checked before either is called, since GetProcAddress returns null for a
    // missing export.
    if (!made_first || !watch) {
        printf("FAIL the probe's exports are missing\n");
        return 1;
    }
    int unloads = 0;
    // The probe's destructor writes through this address during FreeLibrary, so unloads has to
    // outlive that call.
    watch(&unloads);
    // This must be asked before FreeLibrary, after which the pointer leads into unmapped code.
    const bool first = made_first() == 1;
    // Catches a destructor that ran too early, which the final count of 1 alone wouldn't show.
    const bool before = unloads == 0;
    const bool freed = FreeLibrary(dll) != 0;
    printf("%s static initialiser ran before DllMain\n", first ? "ok  " : "FAIL");
    printf("%s destructor ran once, at FreeLibrary (%d time(s))\n",
           before && freed && unloads == 1 ? "ok  " : "FAIL", unloads);
    return first && before && freed && unloads == 1 ? 0 : 1;
}

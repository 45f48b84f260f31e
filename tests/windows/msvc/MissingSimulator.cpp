// Runs under any name but orbiter.exe, from a folder that holds Modules/vardon.dll and no
// orbiter.exe: the load must fail because the simulator is missing (error 126, module not
// found). The check around it reads Wine's loader messages for which module that was.
#include <stdio.h>
#include <windows.h>

int main()
{
    HMODULE dll = LoadLibraryA("Modules\\vardon.dll");
    const DWORD error = dll ? 0 : GetLastError();
    printf("LoadLibrary Modules\\vardon.dll: %s, error %lu\n", dll ? "loaded" : "failed", error);
    return !dll && error == ERROR_MOD_NOT_FOUND ? 0 : 1;
}

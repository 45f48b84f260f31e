// The entry point of the test programs: no C runtime start-up beyond calling main.
#include <windows.h>

int main();

extern "C" void __cdecl mainCRTStartup()
{
    ExitProcess(static_cast<UINT>(main()));
}

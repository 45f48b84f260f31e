// The DLL's entry point, as Microsoft's static runtime would give it: the static initialisers
// run before DllMain sees the attach, and the handlers the DLL registered with atexit run
// after DllMain has seen the detach, while the DLL is still mapped (the C library's own
// atexit would call them at process exit, after the DLL is gone).
// Without <windows.h>: its C library headers declare atexit as an import.
typedef int BOOL;
typedef unsigned long DWORD;
typedef struct HINSTANCE__ *HINSTANCE;
typedef void *LPVOID;
#define WINAPI __stdcall
const DWORD DLL_PROCESS_DETACH = 0;
const DWORD DLL_PROCESS_ATTACH = 1;

typedef void(__cdecl *Initialiser)();
typedef void(__cdecl *ExitHandler)();

// The compiler puts each translation unit's initialiser into .CRT$XCU; the linker sorts the
// .CRT$XC* pieces by name, so these two bracket them.
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
extern "C" __declspec(allocate(".CRT$XCA")) const Initialiser vardon_initialisers_begin = nullptr;
extern "C" __declspec(allocate(".CRT$XCZ")) const Initialiser vardon_initialisers_end = nullptr;

namespace
{
// The C standard's minimum; atexit reports failure beyond it.
const int exit_handler_capacity = 32;
ExitHandler exit_handlers[exit_handler_capacity];
int exit_handler_count = 0;

void RunInitialisers()
{
    for (const Initialiser *i = &vardon_initialisers_begin + 1; i < &vardon_initialisers_end; ++i)
        if (*i)
            (*i)();
}

void RunExitHandlers()
{
    while (exit_handler_count > 0)
        exit_handlers[--exit_handler_count]();
}

int __cdecl RegisterExitHandler(ExitHandler handler)
{
    if (!handler || exit_handler_count == exit_handler_capacity)
        return -1;
    exit_handlers[exit_handler_count++] = handler;
    return 0;
}
} // namespace

extern "C" int __cdecl atexit(ExitHandler handler)
{
    return RegisterExitHandler(handler);
}

// The compiler calls atexit through an import when it sees no local definition; this pointer
// answers that import with the DLL's own atexit. The import's symbol is __imp_atexit; 32-bit
// C names get a leading underscore of their own.
#if defined(_M_IX86)
#define VARDON_IMPORT_SLOT(name) _imp__##name
#else
#define VARDON_IMPORT_SLOT(name) __imp_##name
#endif
extern "C" int(__cdecl *const VARDON_IMPORT_SLOT(atexit))(ExitHandler) = &RegisterExitHandler;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
        RunInitialisers();
    const BOOL ok = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH)
        RunExitHandlers();
    return ok;
}

/*
 * Finds the file behind a function's address by asking Windows which module holds it, then keeps
 * what follows the last slash or backslash.
 */
#ifdef _WIN32
#include "module_support/platform/Library.h"

#include <windows.h>

namespace standin
{
namespace library
{

std::string fileOf(Function f)
{
    HMODULE h = nullptr;
    // The reference count stays as it was, so no FreeLibrary is owed for h.
    const DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    char path[MAX_PATH] = {};
    if (!f || !GetModuleHandleExA(flags, reinterpret_cast<LPCSTR>(f), &h) ||
        !GetModuleFileNameA(h, path, sizeof path))
        return std::string();
    const std::string p = path;
    return p.substr(p.find_last_of("\\/") + 1);
}

} // namespace library
} // namespace standin
#endif

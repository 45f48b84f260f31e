// What the simulator does when a module library is loaded: note its dates, start it.
#include "OrbiterAPI.h"
#include "standin/ModuleSupport.h"

#include "core/Access.h"
#include "platform/DynamicLibrary.h"

#include <cstdio>
#include <string>

namespace
{

typedef const char *(*ModuleDateFn)();
typedef int (*ModuleVersionFn)();
typedef void (*InitModuleFn)(HINSTANCE);

constexpr std::size_t kDateTextSize = 256; // a date text longer than this is cut off
constexpr int kVersionDigits = 6;          // YYMMDD

std::string version(int v)
{
    char buf[16];
    // Pads with zeros to six digits: 70305 prints as "070305", and a module without a version
    // export shows "000000". A 32-bit int fits the buffer, sign and terminator included.
    std::snprintf(buf, sizeof buf, "%0*d", kVersionDigits, v);
    return buf;
}

} // namespace

void InitLib(HINSTANCE hModule)
{
    using standin::dynlib::symbol;
    const standin::dynlib::Function dateExport = symbol(hModule, "ModuleDate");
    const standin::dynlib::Function initExport = symbol(hModule, "InitModule");
    const auto date = reinterpret_cast<ModuleDateFn>(dateExport);
    const auto api = reinterpret_cast<ModuleVersionFn>(symbol(hModule, "GetModuleVersion"));
    const auto init = reinterpret_cast<InitModuleFn>(initExport);

    const char *built = date ? date() : nullptr;
    char dateText[kDateTextSize];
    // Without a date export or text this leaves an empty string, so Date2Int gets a terminated
    // string in either case.
    std::snprintf(dateText, sizeof dateText, "%s", built ? built : "");
    // An export's address can identify the module's file; InitModule stands in when ModuleDate is
    // absent.
    const std::string file = standin::dynlib::fileOf(dateExport ? dateExport : initExport);
    standin::log("Module " + (file.empty() ? std::string("(unknown)") : file) + ": build " +
                 (built ? std::string(dateText) : std::string("unknown")) + " (" +
                 version(Date2Int(dateText)) + "), API " + version(api ? api() : 0));
    // Called last, so the module's line is logged before its own start-up code runs.
    if (init)
        init(hModule);
}

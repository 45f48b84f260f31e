// The runner's pilot-script reader: any text. A script it takes has finite times in order; a
// refused one gets one message naming the file and line.
#include "Require.h"
#include "script/Script.h"

#include <cmath>

namespace
{

const char kScriptFile[] = "fuzz.pilot";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    sim::Script script;
    std::string error;
    if (!sim::parseScript(std::string(reinterpret_cast<const char *>(data), size), kScriptFile,
                          script, error)) {
        fuzz::require(error.rfind(std::string(kScriptFile) + ":", 0) == 0 &&
                          error.find('\n') == std::string::npos,
                      "a refused script's message does not name its file and line", error);
        return 0;
    }
    double last = 0;
    for (const sim::Action &a : script.actions) {
        fuzz::require(std::isfinite(a.t) && a.t >= last, "script times not finite and in order",
                      a.source);
        fuzz::require(std::isfinite(a.a) && std::isfinite(a.b), "an action's number is not finite",
                      a.source);
        last = a.t;
    }
    return 0;
}

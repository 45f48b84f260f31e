/*
 * Settles which scenario and pilot script to use, then takes one Flight through load, fly and
 * finish; if the script or load fails, the result returns early with its error and initial status
 * 1.
 */
#include "run/Runner.h"

#include "run/Flight.h"
#include "run/Paths.h"
#include "script/Script.h"

namespace sim
{

RunResult runSimulation(const Options &o, std::FILE *out, std::FILE *err)
{
    RunResult r;
    const std::string scenario = scenarioPath(o.root, o.scenario);
    const std::string scriptPath = o.script.empty() ? scriptBeside(scenario) : o.script;
    Script script;
    if (!scriptPath.empty() && !loadScript(scriptPath, script, r.error)) {
        return r;
    }
    Flight flight(o, out, err, scenario, scriptPath, script, r);
    if (flight.load()) {
        flight.fly();
        flight.finish();
    }
    return r;
}

} // namespace sim

// Where a run's files are: the scenario named on the command line, and its pilot script.
#ifndef SIM_RUN_PATHS_H
#define SIM_RUN_PATHS_H

#include <string>

namespace sim
{

// The scenario file: empty means the default; a path that does not exist as given is
// looked for under root/Scenarios, with ".scn" added when it has no extension.
std::string scenarioPath(const std::string &root, const std::string &given);
// The .pilot file beside a scenario, or "" when there is none.
std::string scriptBeside(const std::string &scenario);
// When root is not a simulator folder (no Config/Vessels in it), how to name one; else "".
std::string rootHint(const std::string &root);
// Whether two paths name one file, as far as the file system can tell before either exists.
bool sameFile(const std::string &a, const std::string &b);

} // namespace sim

#endif

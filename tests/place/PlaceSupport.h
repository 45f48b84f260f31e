// What the placement tests share: requests run as vardon-place runs them, in the build's
// simulator folder, and the shipped scenarios' text.
#ifndef TESTS_PLACE_PLACESUPPORT_H
#define TESTS_PLACE_PLACESUPPORT_H

#include "Placement.h"

#include <string>
#include <vector>

namespace place_test
{

// A shipped scenario below Scenarios/Vardon of the build's simulator folder, as text.
std::string shipped(const std::string &name);
// The scenario file of a shipped scenario.
std::string shippedPath(const std::string &name);

struct Outcome {
    bool ok = false;
    std::string out, error;
};
// vardon-place with these arguments (after the program's name), in the build's simulator
// folder.
Outcome runPlace(const std::vector<std::string> &args);

} // namespace place_test

#endif

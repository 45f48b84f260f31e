/*
 * Finds and reads the shipped scenarios, and runs a placement request inside the test's own
 * process through the option parser and the request runner.
 */
#include "PlaceSupport.h"

#include "PlaceOptions.h"
#include "TestFolder.h"

namespace place_test
{

std::string shippedPath(const std::string &name)
{
    return std::string(PLACE_TEST_ROOT) + "/Scenarios/Vardon/" + name;
}

std::string shipped(const std::string &name)
{
    return test_support::readBytes(shippedPath(name));
}

Outcome runPlace(const std::vector<std::string> &args)
{
    std::vector<const char *> argv = {"vardon-place", "--root", PLACE_TEST_ROOT};
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    place::PlaceOptions o;
    Outcome r;
    // The request runs only if the options parse; either step leaves its message in r.error.
    r.ok = place::parsePlaceOptions(int(argv.size()), argv.data(), o, r.error) &&
           place::runRequest(o.request, r.out, r.error);
    return r;
}

} // namespace place_test

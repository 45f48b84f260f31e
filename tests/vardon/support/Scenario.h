// Scenario files for tests, in the simulator's text format.
#ifndef VARDON_TESTS_SUPPORT_SCENARIO_H
#define VARDON_TESTS_SUPPORT_SCENARIO_H

#include <string>
#include <vector>

namespace vardon_test
{

struct ShipBlock {
    std::string name, cls;
    std::vector<std::string> lines; // the lines between "name:class" and END
};

// Noon at longitude 0 on the first day of 2000.
constexpr double noon_mjd = 51544.5;

// A vessel standing on the planet at longitude and latitude 0 (degrees), facing north, with
// its own lines after the host's.
ShipBlock landedShip(const std::string &name, const std::string &cls,
                     const std::vector<std::string> &own_lines = {}, double longitude_deg = 0,
                     double latitude_deg = 0);

// A whole scenario; the focus goes to the first ship unless focus names another.
std::string scenarioText(const std::vector<ShipBlock> &ships, double mjd = noon_mjd,
                         const std::string &focus = "");

} // namespace vardon_test

#endif

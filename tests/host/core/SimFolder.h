// A simulator folder of its own for each test: class files, the probe modules and room
// for scenarios, removed again at the end.
#ifndef TESTS_HOST_CORE_SIMFOLDER_H
#define TESTS_HOST_CORE_SIMFOLDER_H

#include "OrbiterAPI.h"
#include "TestFolder.h"

#include <string>
#include <vector>

namespace standin
{
class Sim;
}

class SimFolder : public test_support::TestFolder
{
public:
    SimFolder();

    // A scenario file with these ship blocks (and the focus, when given).
    std::string scenario(const std::string &rel, const std::string &ships,
                         const std::string &focus = "", double mjd = 51544.5) const;
};

// Attaches child by its first point to a parent point onto the parent's first point for
// children; false when refused.
bool attachFirst(const standin::Sim &sim, OBJHANDLE parent, OBJHANDLE child);

// The callbacks the probe module logged for one vessel, in order.
std::vector<std::string> probeEvents(const standin::Sim &sim, OBJHANDLE h);

#endif

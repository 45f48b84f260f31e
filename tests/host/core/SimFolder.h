// A simulator folder of its own for each test: class files, the probe modules and room
// for scenarios, removed again at the end.
#ifndef TESTS_HOST_CORE_SIMFOLDER_H
#define TESTS_HOST_CORE_SIMFOLDER_H

#include "OrbiterAPI.h"

#include <string>
#include <vector>

namespace standin
{
class Sim;
}

class SimFolder
{
public:
    SimFolder();
    ~SimFolder();
    SimFolder(const SimFolder &) = delete;
    SimFolder &operator=(const SimFolder &) = delete;

    const std::string &root() const { return root_; }
    std::string path(const std::string &rel) const { return root_ + "/" + rel; }
    // Writes a file below the root and returns its full path.
    std::string write(const std::string &rel, const std::string &text) const;
    std::string read(const std::string &rel) const;
    // A scenario file with these ship blocks (and the focus, when given).
    std::string scenario(const std::string &rel, const std::string &ships,
                         const std::string &focus = "", double mjd = 51544.5) const;

private:
    std::string root_;
};

// The callbacks the probe module logged for one vessel, in order.
std::vector<std::string> probeEvents(const standin::Sim &sim, OBJHANDLE h);

#endif

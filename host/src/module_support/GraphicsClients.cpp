// Graphics-client libraries loaded into the process, as if the simulator had been started
// with one: modules find them by file name through the platform's loader.
#include "standin/Controls.h"

#include "platform/DynamicLibrary.h"

#include <vector>

namespace standin
{
namespace
{

std::vector<void *> &loaded()
{
    static std::vector<void *> handles;
    return handles;
}

} // namespace

bool loadGraphicsClient(const std::string &path, std::string *error)
{
    std::string why;
    void *h = dynlib::open(path, why);
    if (!h) {
        if (error)
            *error = why;
        return false;
    }
    loaded().push_back(h);
    return true;
}

void unloadGraphicsClients()
{
    // Last loaded first, as a process tears its libraries down.
    while (!loaded().empty()) {
        dynlib::close(loaded().back());
        loaded().pop_back();
    }
}

} // namespace standin

// Graphics-client libraries loaded into the process, as if the simulator had been started
// with one: modules find them by file name through the platform's loader.
#include "standin/Controls.h"

#include "module_support/platform/Library.h"

#include <vector>

namespace standin
{
namespace
{

std::vector<library::Handle> &loaded()
{
    static std::vector<library::Handle> handles;
    return handles;
}

} // namespace

bool loadGraphicsClient(const std::string &path, std::string *error)
{
    library::Handle h = library::open(path, error);
    if (!h)
        return false;
    loaded().push_back(h);
    return true;
}

void unloadGraphicsClients()
{
    // Last loaded first, as a process tears its libraries down.
    while (!loaded().empty()) {
        library::close(loaded().back());
        loaded().pop_back();
    }
}

} // namespace standin

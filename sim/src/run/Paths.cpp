#include "run/Paths.h"

#include "cli/Options.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace sim
{

std::string scenarioPath(const std::string &root, const std::string &given)
{
    if (given.empty()) {
        return (fs::path(root) / kDefaultScenario).string();
    }
    std::error_code ec;
    if (fs::exists(given, ec)) {
        return given;
    }
    fs::path under = fs::path(root) / "Scenarios" / given;
    if (!under.has_extension()) {
        under += ".scn";
    }
    return fs::exists(under, ec) ? under.string() : given;
}

std::string scriptBeside(const std::string &scenario)
{
    fs::path p(scenario);
    p.replace_extension(".pilot");
    std::error_code ec;
    return fs::exists(p, ec) ? p.string() : std::string();
}

} // namespace sim

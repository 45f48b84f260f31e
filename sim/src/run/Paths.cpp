/*
 * Turns the paths a user gives into files to open, and words a hint when the root looks wrong.
 * File system errors go into error codes instead of being thrown, and an existence check that
 * fails counts as not found.
 */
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
    // With root "." a given "Moon" becomes ./Scenarios/Moon.scn; if that is missing too, the given
    // text comes back unchanged.
    return fs::exists(under, ec) ? under.string() : given;
}

std::string scriptBeside(const std::string &scenario)
{
    fs::path p(scenario);
    p.replace_extension(".pilot");
    std::error_code ec;
    return fs::exists(p, ec) ? p.string() : std::string();
}

std::string rootHint(const std::string &root)
{
    std::error_code ec;
    if (fs::is_directory(fs::path(root) / "Config" / "Vessels", ec)) {
        return std::string();
    }
    const std::string where = root == "." ? "the current folder" : "'" + root + "'";
    return " (" + where +
           " is not a simulator folder, having no Config/Vessels: run vardon-sim in one, or "
           "give it with --root DIR)";
}

bool sameFile(const std::string &a, const std::string &b)
{
    std::error_code ea, eb;
    // weakly_canonical accepts paths whose last parts do not exist yet, such as outputs still to
    // be written.
    const fs::path pa = fs::weakly_canonical(a, ea), pb = fs::weakly_canonical(b, eb);
    if (ea || eb) {
        return a == b;
    }
    std::error_code ec;
    // equivalent also catches two names of one existing file, such as hard links; when it fails it
    // gives false.
    return pa == pb || fs::equivalent(pa, pb, ec);
}

} // namespace sim

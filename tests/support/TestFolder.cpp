/*
 * Gives each test a folder of its own under the system's temporary directory, and reads and writes
 * files there. Construction picks a name, clears whatever stands under it and creates the folder;
 * destruction deletes it with its contents unless VARDON_KEEP_TEST_FOLDERS is set. Both free
 * readers share one routine and differ only in the mode they open the file with.
 */
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace test_support
{
namespace
{
int processId()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// Tests of one run may go on in parallel, in processes of their own and, within one, one
// after another: the process and a count keep their folders apart.
std::string newName(const std::string &prefix)
{
    static std::atomic<int> counter{0};
    // Null when no test is running; the name then has just the prefix, process and count.
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix;
    if (info)
        name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    // Names of parameterised tests contain slashes, which would otherwise make nested folders.
    for (char &c : name)
        if (c == '/' || c == '\\')
            c = '_';
    return name + std::to_string(processId()) + "-" + std::to_string(counter++);
}

std::string readWhole(const std::string &path, std::ios::openmode mode)
{
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, mode);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

TestFolder::TestFolder(const std::string &prefix)
    : root_((fs::temp_directory_path() / newName(prefix)).generic_string())
{
    // Process numbers are reused, so a folder kept from an earlier run may have this name.
    fs::remove_all(root_);
    fs::create_directories(root_);
}

TestFolder::~TestFolder()
{
    if (!std::getenv("VARDON_KEEP_TEST_FOLDERS")) {
        // With an error code remove_all reports failure without throwing, which would end the
        // program from a destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
}

std::string TestFolder::write(const std::string &relative, const std::string &text) const
{
    const std::string full = path(relative);
    fs::create_directories(fs::path(full).parent_path());
    // Binary mode keeps line breaks as given on Windows too.
    std::ofstream(full, std::ios::binary) << text;
    return full;
}

std::string TestFolder::read(const std::string &relative) const
{
    return readText(path(relative));
}

std::string readText(const std::string &path)
{
    return readWhole(path, std::ios::in);
}

std::string readBytes(const std::string &path)
{
    return readWhole(path, std::ios::in | std::ios::binary);
}

} // namespace test_support

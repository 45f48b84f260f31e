// A folder of its own for each test, below the system's temporary folder, with files written
// into it and read back; removed with the object.
#ifndef TESTS_SUPPORT_TESTFOLDER_H
#define TESTS_SUPPORT_TESTFOLDER_H

#include <string>

namespace test_support
{

class TestFolder
{
public:
    // The folder's name starts with prefix and names the running test. It is kept after the
    // test when the environment sets VARDON_KEEP_TEST_FOLDERS.
    explicit TestFolder(const std::string &prefix);
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    // With forward slashes, which every platform takes.
    const std::string &root() const { return root_; }
    std::string path(const std::string &relative) const { return root_ + "/" + relative; }
    // Writes the bytes of text to a file below the root, folders made as needed; returns its
    // full path.
    std::string write(const std::string &relative, const std::string &text) const;
    // A file below the root as text, its line ends as the platform writes them (CRLF on
    // Windows read as LF).
    std::string read(const std::string &relative) const;

private:
    std::string root_;
};

// A whole file: as text (see above), or byte for byte. Empty when it cannot be read.
std::string readText(const std::string &path);
std::string readBytes(const std::string &path);

} // namespace test_support

#endif

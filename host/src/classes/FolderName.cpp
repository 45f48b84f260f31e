/*
 * Judges names as text alone, without asking the file system: staysInFolder first runs the name
 * through slashed, so both slash styles meet the same tests.
 */
#include "classes/FolderName.h"

namespace standin
{

std::string slashed(const std::string &name)
{
    std::string out = name;
    for (char &c : out)
        if (c == '\\')
            c = '/';
    return out;
}

bool staysInFolder(const std::string &name)
{
    const std::string s = slashed(name);
    // An absolute path, or a drive or stream name (C:, x:y) on Windows.
    if (s.empty() || s[0] == '/' || s.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = s.find('/', start);
        const std::string part = s.substr(start, end == std::string::npos ? end : end - start);
        // Only a whole part counts: "a/../b" is refused, while "a..b" passes.
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

} // namespace standin

/*
 * Looks up one number in a class's cfg file by reading it line by line until the key matches. Each
 * call opens the file anew, and nothing is cached.
 */
#include "pilot/ClassConfig.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace sim
{

namespace
{

std::string lower(std::string s)
{
    for (char &c : s) {
        // tolower is defined only for unsigned char values and EOF, so a negative char has to be
        // converted first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

std::string trimmed(const std::string &s)
{
    // The file is opened in binary, so lines with Windows ends still carry their \r, which is
    // dropped here.
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) {
        return "";
    }
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

} // namespace

bool classNumber(const std::string &root, const std::string &cls, const char *key, double &out)
{
    // A file that cannot be opened makes the first getline fail, and the function returns false.
    std::ifstream f(root + "/Config/Vessels/" + cls + ".cfg", std::ios::binary);
    const std::string want = lower(key);
    std::string line;
    while (std::getline(f, line)) {
        // Without a semicolon, find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find(';'));
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || lower(trimmed(line.substr(0, eq))) != want) {
            continue;
        }
        const std::string value = trimmed(line.substr(eq + 1));
        char *end = nullptr;
        const double v = std::strtod(value.c_str(), &end);
        // The first line with the key decides. Text after the number makes it invalid, so "2500 N"
        // fails while "2500 ; N" gives 2500. On failure out keeps its old value.
        if (value.empty() || *end != '\0' || !std::isfinite(v)) {
            return false;
        }
        out = v;
        return true;
    }
    return false;
}

} // namespace sim

#include "output/OutputFile.h"

namespace sim
{

std::FILE *createFile(const std::string &path, const char *what, std::string &error)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = path + ": cannot write " + what;
    }
    return f;
}

bool finishFile(std::FILE *&f, const std::string &path, const char *what, std::string &error)
{
    if (!f) {
        return true;
    }
    const bool ok = !std::ferror(f);
    const bool closed = std::fclose(f) == 0;
    f = nullptr;
    if (!ok || !closed) {
        error = path + ": " + what + " could not be written in full";
        return false;
    }
    return true;
}

} // namespace sim

/*
 * Wraps a C stream that has one owner: open() sets it, and close() or the destructor releases it,
 * whichever comes first.
 */
#include "output/OutputFile.h"

namespace sim
{

OutputFile::~OutputFile()
{
    if (file_) {
        std::fclose(file_);
    }
}

bool OutputFile::open(const std::string &path, const char *what, std::string &error)
{
    // Binary mode keeps line ends as written, without the translation Windows does in text mode.
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = path + ": cannot write " + what;
        return false;
    }
    path_ = path;
    // Only the pointer is kept, so the text has to outlive the file object; a string literal does.
    what_ = what;
    return true;
}

bool OutputFile::close(std::string &error)
{
    if (!file_) {
        return true;
    }
    // The error flag has to be read before fclose ends the stream. fclose can still fail on the
    // last buffered bytes, so both results count.
    const bool ok = !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    // Cleared even after a failure, so the destructor does not close the stream a second time.
    file_ = nullptr;
    if (!ok || !closed) {
        error = path_ + ": " + what_ + " could not be written in full";
        return false;
    }
    return true;
}

} // namespace sim

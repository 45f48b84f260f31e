// A file the runner writes: created with a message on failure, closed with a check that
// everything reached the disk, and closed anyway when it goes out of scope.
#ifndef SIM_OUTPUT_OUTPUTFILE_H
#define SIM_OUTPUT_OUTPUTFILE_H

#include <cstdio>
#include <string>

namespace sim
{

class OutputFile
{
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // what names the content for messages ("the timeline").
    bool open(const std::string &path, const char *what, std::string &error);
    // Null while not open.
    std::FILE *get() const { return file_; }
    // True when nothing was open or everything was written.
    bool close(std::string &error);

private:
    std::FILE *file_ = nullptr;
    std::string path_;
    const char *what_ = "";
};

} // namespace sim

#endif

// The timeline: a header of column names, then one row per sampled step.
#ifndef SIM_OUTPUT_CSVWRITER_H
#define SIM_OUTPUT_CSVWRITER_H

#include "observe/Sample.h"

#include <cstdio>
#include <string>

namespace sim
{

class CsvWriter
{
public:
    CsvWriter() = default;
    ~CsvWriter();
    CsvWriter(const CsvWriter &) = delete;
    CsvWriter &operator=(const CsvWriter &) = delete;

    // Creates the file and writes the header.
    bool open(const std::string &path, std::string &error);
    // One row; empty cells for columns without a value. Allocates nothing.
    void row(const Sample &s);
    // Flushes and closes; false when anything could not be written.
    bool close(std::string &error);

private:
    std::FILE *file_ = nullptr;
    std::string path_;
};

} // namespace sim

#endif

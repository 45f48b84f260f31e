// The timeline: a header of column names, then one row per sampled step.
#ifndef SIM_OUTPUT_CSVWRITER_H
#define SIM_OUTPUT_CSVWRITER_H

#include "observe/Sample.h"
#include "output/OutputFile.h"

#include <string>

namespace sim
{

class CsvWriter
{
public:
    // Creates the file and writes the header.
    bool open(const std::string &path, std::string &error);
    // One row; empty cells for columns without a value. Allocates nothing.
    void row(const Sample &s);
    // Flushes and closes; false when anything could not be written.
    bool close(std::string &error);

private:
    OutputFile file_;
};

} // namespace sim

#endif

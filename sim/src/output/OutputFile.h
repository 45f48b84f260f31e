// Files the runner writes: created with a message on failure, closed with a check that
// everything reached the disk.
#ifndef SIM_OUTPUT_OUTPUTFILE_H
#define SIM_OUTPUT_OUTPUTFILE_H

#include <cstdio>
#include <string>

namespace sim
{

// what names the content for messages ("the timeline").
std::FILE *createFile(const std::string &path, const char *what, std::string &error);
// Closes f (if open) and sets it to null; false with error set when writing failed.
bool finishFile(std::FILE *&f, const std::string &path, const char *what, std::string &error);

} // namespace sim

#endif

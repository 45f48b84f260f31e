// Reading a scenario file into a fresh world. The file handle a vessel's clbkLoadStateEx
// gets is this object: it hands out the lines of that vessel's block, one at a time.
#ifndef STANDIN_SCENARIO_SCENARIOLOAD_H
#define STANDIN_SCENARIO_SCENARIOLOAD_H

#include "OrbiterAPI.h"

#include <cstddef>
#include <string>
#include <vector>

namespace standin
{

class World;
class VesselRecord;

// Lines handed to modules are copies in a buffer of this size: longer ones are refused.
constexpr std::size_t kLineCapacity = 256;

struct PendingAttachment {
    OBJHANDLE child = nullptr;
    unsigned child_point = 0, parent_point = 0;
    std::string parent;
    int line = 0;
};

class ScenarioLoad
{
public:
    ScenarioLoad(const std::string &file, std::vector<std::string> lines)
        : file_(file), lines_(std::move(lines))
    {
    }

    // The next trimmed, non-blank line of the current block; false at its END.
    bool nextline(char *&line);
    // The lines [first, end) form the block of the current vessel.
    void beginBlock(std::size_t first, std::size_t end);

    void fail(const std::string &what) { failAt(line_, what); }
    void failAt(int line, const std::string &what);
    bool failed() const { return !error_.empty(); }
    const std::string &error() const { return error_; }
    const std::vector<std::string> &lines() const { return lines_; }
    int line() const { return line_; } // 1-based number of the line last handed out
    // "<file>:<line>" of the line last handed out, for messages.
    std::string where() const { return file_ + ":" + std::to_string(line_); }

    VesselRecord *current = nullptr; // the vessel whose block is being read
    std::vector<PendingAttachment> attachments;

private:
    std::string file_;
    std::vector<std::string> lines_;
    std::size_t cursor_ = 0, end_ = 0;
    int line_ = 0;
    std::string error_;
    char buf_[kLineCapacity] = {};
};

// Reads the file into w (a fresh world, current while this runs). False with error
// "<file>:<line>: <what>" when the file cannot be read as a whole.
bool loadScenarioInto(World &w, const std::string &path, std::string &error);

} // namespace standin

#endif

// The simulator's log "Orbiter.log", kept open for the Sim's life and its lines kept in
// memory for the driver to read back.
#ifndef STANDIN_CORE_LOGSINK_H
#define STANDIN_CORE_LOGSINK_H

#include <fstream>
#include <string>
#include <vector>

namespace standin
{

class LogSink
{
public:
    explicit LogSink(const std::string &path) : file_(path, std::ios::out | std::ios::trunc) {}
    void write(const std::string &line)
    {
        lines_.push_back(line);
        if (file_) {
            file_ << line << '\n';
            file_.flush();
        }
    }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::ofstream file_;
    std::vector<std::string> lines_;
};

} // namespace standin

#endif

// The simulator's log "Orbiter.log", kept open for the Sim's life and its lines kept in
// memory for the driver to read back.
#ifndef STANDIN_CORE_LOGSINK_H
#define STANDIN_CORE_LOGSINK_H

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace standin
{

class LogSink
{
public:
    explicit LogSink(const std::string &path) : file_(path, std::ios::out | std::ios::trunc) {}
    using Observer = std::function<void(const std::string &line, bool warning)>;

    // warning: the line tells of something the host could not do as asked.
    void write(const std::string &line, bool warning = false)
    {
        lines_.push_back(line);
        if (file_) {
            file_ << line << '\n';
            file_.flush();
        }
        if (observer_)
            observer_(line, warning);
    }
    void observe(Observer observer) { observer_ = std::move(observer); }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::ofstream file_;
    std::vector<std::string> lines_;
    Observer observer_;
};

} // namespace standin

#endif

// Where events go: printed as they happen, kept for the summary and the report, and
// written as JSON lines.
#ifndef SIM_EVENTS_EVENTLOG_H
#define SIM_EVENTS_EVENTLOG_H

#include "events/Event.h"
#include "output/Progress.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sim
{

class EventLog
{
public:
    // progress is null when nothing is to be printed.
    explicit EventLog(Progress *progress) : progress_(progress) {}
    ~EventLog();
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    bool openJson(const std::string &path, std::string &error);
    void add(const Event &e);
    const std::vector<Event> &events() const { return events_; }
    bool close(std::string &error);

private:
    Progress *progress_;
    std::vector<Event> events_;
    std::FILE *json_ = nullptr;
    std::string path_;
};

// The printed form: time and text.
std::string eventLine(const Event &e);
// One JSON object on one line, without the line end.
std::string eventJson(const Event &e);

} // namespace sim

#endif

// Where events go: printed as they happen, kept for the summary and the report, and
// written as JSON lines.
#ifndef SIM_EVENTS_EVENTLOG_H
#define SIM_EVENTS_EVENTLOG_H

#include "events/Event.h"
#include "output/OutputFile.h"
#include "output/Progress.h"

#include <string>
#include <vector>

namespace sim
{

class EventLog
{
public:
    // progress is null when nothing is to be printed.
    explicit EventLog(Progress *progress) : progress_(progress) {}

    bool openJson(const std::string &path, std::string &error);
    void add(const Event &e);
    const std::vector<Event> &events() const { return events_; }
    bool close(std::string &error);

private:
    Progress *progress_;
    std::vector<Event> events_;
    OutputFile json_;
};

// The printed form: time and text.
std::string eventLine(const Event &e);
// One JSON object on one line, without the line end.
std::string eventJson(const Event &e);

} // namespace sim

#endif

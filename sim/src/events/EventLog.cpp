/*
 * Sends each event to as many as three places: a list in memory, the progress printer when there
 * is one, and a file of JSON lines when one is open. Both text forms are built from the event
 * alone, so formatting keeps no state between calls.
 */
#include "events/EventLog.h"

#include "output/Formatted.h"
#include "output/TextEscape.h"

namespace sim
{

std::string eventLine(const Event &e)
{
    // The time is padded to ten characters so that the texts line up: 12.5 prints as five spaces
    // and 12.50.
    return formatted("%10.2f s  ", e.t) + e.text();
}

std::string eventJson(const Event &e)
{
    std::string out = "{\"t\":" + jsonNumber(e.t) + ",\"event\":" + jsonString(e.event) +
                      ",\"text\":" + jsonString(e.text());
    if (!e.tower.empty()) {
        out += ",\"tower\":" + jsonString(e.tower);
    }
    // Words and numbers become keys beside t, event, text and tower, so an event's own keys must
    // differ from those to keep the object's keys unique.
    for (const auto &w : e.words) {
        out += "," + jsonString(w.first) + ":" + jsonString(w.second);
    }
    for (const auto &n : e.numbers) {
        out += "," + jsonString(n.first) + ":" + jsonNumber(n.second);
    }
    return out + "}";
}

bool EventLog::openJson(const std::string &path, std::string &error)
{
    return json_.open(path, "the events", error);
}

void EventLog::add(const Event &e)
{
    events_.push_back(e);
    if (progress_) {
        progress_->print(eventLine(e));
    }
    if (std::FILE *f = json_.get()) {
        std::fprintf(f, "%s\n", eventJson(e).c_str());
    }
}

bool EventLog::close(std::string &error)
{
    return json_.close(error);
}

} // namespace sim

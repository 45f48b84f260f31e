#include "events/EventLog.h"

#include "output/OutputFile.h"
#include "output/TextEscape.h"

namespace sim
{

std::string eventLine(const Event &e)
{
    char when[32];
    std::snprintf(when, sizeof when, "%10.2f s  ", e.t);
    return when + e.text();
}

std::string eventJson(const Event &e)
{
    std::string out = "{\"t\":" + jsonNumber(e.t) + ",\"event\":" + jsonString(e.event) +
                      ",\"text\":" + jsonString(e.text());
    for (const auto &w : e.words) {
        out += "," + jsonString(w.first) + ":" + jsonString(w.second);
    }
    for (const auto &n : e.numbers) {
        out += "," + jsonString(n.first) + ":" + jsonNumber(n.second);
    }
    return out + "}";
}

EventLog::~EventLog()
{
    if (json_) {
        std::fclose(json_);
    }
}

bool EventLog::openJson(const std::string &path, std::string &error)
{
    json_ = createFile(path, "the events", error);
    if (!json_) {
        return false;
    }
    path_ = path;
    return true;
}

void EventLog::add(const Event &e)
{
    events_.push_back(e);
    if (progress_) {
        progress_->print(eventLine(e));
    }
    if (json_) {
        std::fprintf(json_, "%s\n", eventJson(e).c_str());
    }
}

bool EventLog::close(std::string &error)
{
    return finishFile(json_, path_, "the events", error);
}

} // namespace sim

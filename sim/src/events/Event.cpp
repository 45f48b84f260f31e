/*
 * Puts an event into words and finds its named values by a linear search in which the first match
 * wins.
 */
#include "events/Event.h"

namespace sim
{

std::string Event::text() const
{
    const std::string what = detail.empty() ? event : event + ": " + detail;
    return tower.empty() ? what : tower + ": " + what;
}

double Event::number(const std::string &key, double fallback) const
{
    for (const auto &n : numbers) {
        if (n.first == key) {
            return n.second;
        }
    }
    return fallback;
}

const std::string &Event::word(const std::string &key) const
{
    // Static because the function returns a reference, which has to stay valid after the call when
    // no key matches.
    static const std::string none;
    for (const auto &w : words) {
        if (w.first == key) {
            return w.second;
        }
    }
    return none;
}

const Event *firstEvent(const std::vector<Event> &events, std::string_view what)
{
    for (const Event &e : events) {
        if (e.event == what) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace sim

// One thing that happened during a run, in plain words, at a simulation time.
#ifndef SIM_EVENTS_EVENT_H
#define SIM_EVENTS_EVENT_H

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim
{

struct Event {
    double t = 0;
    // What happened: "released", "captured", "pilot", ...
    std::string event;
    // Further words for the printed line ("Booster, thrust/weight 1.004"); may be empty.
    std::string detail;
    // The tower it happened at, when the scenario holds more than one; else empty.
    std::string tower;
    // Named values for the JSON line and the summary.
    std::vector<std::pair<std::string, std::string>> words;
    std::vector<std::pair<std::string, double>> numbers;

    // "released: Booster, thrust/weight 1.004", or the event alone; after "Vardon-B: "
    // when it names its tower.
    std::string text() const;
    // A named value; fallback when there is none.
    double number(const std::string &key, double fallback) const;
    const std::string &word(const std::string &key) const;
};

// The first event of this name, or null when the run had none.
const Event *firstEvent(const std::vector<Event> &events, std::string_view what);

} // namespace sim

#endif

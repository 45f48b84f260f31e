// Turns consecutive samples into events: what the tower did in one step, read from its
// record and its surroundings, in the order of the tower's own step.
#ifndef SIM_EVENTS_EVENTDETECTOR_H
#define SIM_EVENTS_EVENTDETECTOR_H

#include "events/Event.h"
#include "observe/Sample.h"

#include <string>
#include <vector>

namespace sim
{

class EventDetector
{
public:
    explicit EventDetector(const NameBook &names) : names_(names) {}

    // Appends what the world held as the run starts: a launcher on the mount the tower
    // holds, a vessel on the arms ("held at load").
    void start(const Sample &first, std::vector<Event> &out);
    // Appends what happened between prev (the sample before the step) and cur. stepped: a
    // step ran between them, not only pilot actions (the catch routine runs in steps).
    void detect(const Sample &prev, const Sample &cur, std::vector<Event> &out,
                bool stepped = true);

private:
    // True when the catch completed in this step.
    bool catchRoutine(const Sample &prev, const Sample &cur, bool stepped, std::vector<Event> &out);
    void launch(const Sample &prev, const Sample &cur, std::vector<Event> &out);
    void approach(const Sample &cur, bool lost, std::vector<Event> &out);
    void mechanisms(const Sample &prev, const Sample &cur, std::vector<Event> &out);
    void catchSwitch(const Sample &prev, const Sample &cur, bool completed,
                     std::vector<Event> &out);
    Event make(const Sample &cur, std::string what) const;
    Event makeFor(const Sample &cur, const char *what, int vessel) const;

    const NameBook &names_;
    // The vessel being tracked since the last "target chosen", and whether the carriage
    // has started to follow it.
    int tracked_ = NameBook::kNone;
    bool following_ = false;
    // The tracked vessel's closest approach to the catch point so far, m, and when; and
    // whether its miss has been told.
    double closest_m_ = -1, closest_t_ = 0;
    bool missTold_ = false;
    // Whether the vents stopped with their switch on (time acceleration), to resume.
    bool ventPaused_ = false;
};

} // namespace sim

#endif

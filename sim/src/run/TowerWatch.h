// One tower watched through a run: its samples before and after each step, the events
// they tell, its part of the summary and its drawings.
#ifndef SIM_RUN_TOWERWATCH_H
#define SIM_RUN_TOWERWATCH_H

#include "events/EventDetector.h"
#include "events/EventLog.h"
#include "observe/TowerProbe.h"
#include "output/Summary.h"
#include "run/Record.h"

#include <string>
#include <vector>

namespace sim
{

class TowerWatch
{
public:
    // label: the tower's name on its events and summary; empty when it is the only one.
    TowerWatch(standin::Sim &sim, OBJHANDLE tower, NameBook &names, std::string label);
    TowerWatch(const TowerWatch &) = delete;
    TowerWatch &operator=(const TowerWatch &) = delete;

    // Reads the tower as the run starts and logs what it holds then.
    void start(EventLog &log, Record *pictures);
    // Reads the tower again and logs what changed. stepped: a step has run since the last
    // look (not only pilot actions). pictures: where its drawings go, or null.
    void look(Depth depth, bool stepped, EventLog &log, Record *pictures);

    // The sample of the last look.
    const Sample &now() const { return samples_[now_]; }
    OBJHANDLE tower() const { return probe_.tower(); }
    const std::string &label() const { return label_; }
    std::vector<std::string> summary(const std::vector<Event> &events, const NameBook &names) const;

private:
    // Logs fresh_, names it for this tower and draws the moments to draw.
    void tell(const Sample &after, EventLog &log, Record *pictures);

    standin::Sim &sim_;
    TowerProbe probe_;
    EventDetector detector_;
    Summary summary_;
    std::string label_;
    // The samples before and after a look, by turns.
    Sample samples_[2];
    int now_ = 0;
    std::vector<Event> fresh_;
};

} // namespace sim

#endif

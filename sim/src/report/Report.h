// The HTML report of a run: one self-contained page (no network), with plots over time,
// the event table, the HUD as the host recorded it, and drawings of the tower.
#ifndef SIM_REPORT_REPORT_H
#define SIM_REPORT_REPORT_H

#include "events/Event.h"
#include "output/Summary.h"
#include "run/Record.h"

#include <string>
#include <vector>

namespace sim
{

struct ReportInput {
    const RunInfo &info;
    const std::vector<Event> &events;
    const Record &record;
    const std::vector<std::string> &summary;
};

std::string reportHtml(const ReportInput &in);
// Writes dir/index.html, creating dir when needed.
bool writeReport(const std::string &dir, const ReportInput &in, std::string &error);

} // namespace sim

#endif

// One run's world and everything that watches it, in the three phases of a run: load the
// scenario and set up what was asked for, fly it step by step, then write and tell what happened.
#ifndef SIM_RUN_FLIGHT_H
#define SIM_RUN_FLIGHT_H

#include "events/EventLog.h"
#include "observe/Sample.h"
#include "observe/TowerProbe.h"
#include "output/CsvWriter.h"
#include "output/LuaPilot.h"
#include "output/Progress.h"
#include "output/Summary.h"
#include "pilot/Pilot.h"
#include "run/Runner.h"
#include "run/TowerWatch.h"
#include "script/Script.h"

#include "standin/Sim.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim
{

class Flight
{
public:
    Flight(const Options &o, std::FILE *out, std::FILE *err, std::string scenario,
           std::string script_path, const Script &script, RunResult &r);
    ~Flight();
    Flight(const Flight &) = delete;
    Flight &operator=(const Flight &) = delete;

    // The scenario, its towers and the outputs opened before the run; false, with the
    // result's error, when any fails.
    bool load();
    // The steps until the script or the end time ends the run, or something stops it.
    void fly();
    // Closes and writes the outputs, prints the summary and sets the result's status.
    void finish();

private:
    // One step and all that watches it; false when the run is over.
    bool step();
    // How far the sample after this many steps is read.
    Depth depth(long steps) const;
    bool timeLeft() const;
    void lookAll(Depth d, bool stepped);
    // Names the outputs a stopped run has written all the same.
    std::string writtenAnyway() const;

    const Options &o_;
    std::FILE *out_;
    RunResult &r_;
    const std::string scenario_, script_path_;
    const Script &script_;
    Progress progress_;
    standin::Sim sim_;
    EventLog log_;
    NameBook names_;
    std::vector<std::unique_ptr<TowerWatch>> watches_;
    std::unique_ptr<LuaPilot> lua_;
    std::unique_ptr<Pilot> pilot_;
    double end_ = 0;
    CsvWriter csv_;
    RunSummary run_summary_;
    Record *pictures_ = nullptr;
    bool failed_ = false;
    bool ran_ = false;
};

} // namespace sim

#endif

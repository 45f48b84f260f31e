#include "run/Runner.h"

#include "events/EventDetector.h"
#include "events/EventLog.h"
#include "observe/TowerProbe.h"
#include "output/CsvWriter.h"
#include "output/Progress.h"
#include "output/Summary.h"
#include "pilot/Pilot.h"
#include "report/Report.h"
#include "report/TowerPicture.h"
#include "run/AllocationCount.h"
#include "run/Paths.h"
#include "script/Script.h"

#include "standin/Sim.h"

#include <chrono>
#include <utility>

namespace sim
{

namespace
{

// A script without an end runs on this long after its last line, seconds.
const double kAfterLastAction_s = 10.0;
// The run stops once the simulation time is within this of the end, seconds.
const double kEndSlack_s = 1e-9;

// Moments of a run that the report shows as drawings of the tower.
const char *const kPictured[] = {"held", "released", "captured"};

std::uint64_t allocations()
{
    return g_heap_allocations.load(std::memory_order_relaxed);
}

bool pictured(const Event &e, const Record &record)
{
    for (const char *what : kPictured) {
        if (e.event == what) {
            for (const Picture &p : record.pictures) {
                if (p.label == what) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

struct Watch {
    TowerProbe &probe;
    EventDetector &detector;
    EventLog &log;
    standin::Sim &sim;
    Record &record;
    bool pictures;
    std::vector<Event> fresh;

    // Logs what happened between prev and cur, and draws the tower at its main moments.
    void see(const Sample &prev, const Sample &cur)
    {
        fresh.clear();
        detector.detect(prev, cur, fresh);
        for (const Event &e : fresh) {
            log.add(e);
            Picture p;
            if (pictures && pictured(e, record) && drawTower(sim, probe.tower(), e.event, p.png)) {
                p.t = e.t;
                p.label = e.event;
                record.pictures.push_back(p);
            }
        }
    }
};

} // namespace

RunResult runSimulation(const Options &o, std::FILE *out, std::FILE *err)
{
    RunResult r;
    const std::string scenario = scenarioPath(o.root, o.scenario);
    const std::string scriptPath = o.script.empty() ? scriptBeside(scenario) : o.script;
    Script script;
    if (!scriptPath.empty() && !loadScript(scriptPath, script, r.error)) {
        return r;
    }
    standin::Sim sim(o.root);
    sim.seed(o.seed);
    if (!sim.loadScenario(scenario, &r.error)) {
        return r;
    }
    sim.setTimeAcceleration(o.warp);
    TowerProbe probe(sim);
    if (!probe.find(r.error)) {
        r.error = scenario + ": " + r.error;
        return r;
    }

    Progress progress(out, err, o.progress && !o.quiet);
    EventLog log(o.quiet ? nullptr : &progress);
    CsvWriter csv;
    if ((!o.events.empty() && !log.openJson(o.events, r.error)) ||
        (!o.csv.empty() && !csv.open(o.csv, r.error))) {
        return r;
    }
    Pilot pilot(sim, script, o.root, probe.tower(), log, r.record, o.end < 0);
    EventDetector detector(probe.names());
    Watch watch{probe, detector, log, sim, r.record, !o.report.empty(), {}};
    Summary summary;
    const double end = o.end >= 0        ? o.end
                       : script.end >= 0 ? script.end
                                         : pilot.lastTime() + kAfterLastAction_s;

    // The run's last sample, and every one that is written, is read in full; the others
    // only as far as the events read them.
    const auto timeLeft = [&sim, end] { return sim.simt() < end - kEndSlack_s; };
    const auto depth = [&](long steps) {
        return !o.report.empty() || (!o.csv.empty() && steps % o.every == 0) || !timeLeft()
                   ? Depth::Full
                   : Depth::Events;
    };
    // Two samples by turns, the one of the step before and the one after it.
    Sample samples[2];
    Sample *prev = &samples[0], *cur = &samples[1];
    probe.sample(*prev, *cur, Depth::Full);
    progress.start(end);
    const auto started = std::chrono::steady_clock::now();
    // Only this run's look-ups: the count is the process's, and others may have run before.
    const std::uint64_t attribution_before = g_attribution_ns.load();
    r.module_attributed =
        o.stats && g_counting_allocations && attributeAllocations(kModuleFile, kHostFile);
    const std::uint64_t before = allocations();
    bool failed = false;
    bool ran = false;
    while (!pilot.ended() && timeLeft()) {
        if (!pilot.act(sim.simt(), ran, r.error)) {
            failed = true;
            break;
        }
        if (ran) {
            // What the actions did is seen before the next step, and read in full.
            probe.sample(*cur, *prev, Depth::Full);
            watch.see(*prev, *cur);
            std::swap(prev, cur);
            if (pilot.ended()) {
                break;
            }
        }
        pilot.fly(sim.simt());
        const std::uint64_t a0 = allocations(), own0 = g_module_own_allocations.load(),
                            host0 = g_module_host_allocations.load();
        sim.step(o.step);
        r.step_allocations += allocations() - a0;
        r.module_own_allocations += g_module_own_allocations.load() - own0;
        r.module_host_allocations += g_module_host_allocations.load() - host0;
        ++r.steps;
        probe.sample(*cur, *prev, depth(r.steps));
        watch.see(*prev, *cur);
        summary.step(*prev, *cur);
        if (r.steps % o.every == 0) {
            csv.row(*cur);
        }
        if (!o.report.empty()) {
            r.record.samples.push_back(*cur);
        }
        std::swap(prev, cur);
        progress.update(sim.simt());
        if (!prev->present) {
            progress.print("The tower has gone from the world; the run stops.");
            break;
        }
    }
    // Actions due at the very end still run: a save at the end time, for one.
    if (!failed && !pilot.ended() && !pilot.act(sim.simt(), ran, r.error)) {
        failed = true;
    }
    r.runner_allocations = allocations() - before - r.step_allocations;
    r.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() -
               1e-9 * static_cast<double>(g_attribution_ns.load() - attribution_before);
    progress.finish();
    r.last = *prev;
    r.names = probe.names();
    r.events = log.events();

    std::string closing;
    if (!csv.close(closing) || !log.close(closing)) {
        r.error = r.error.empty() ? closing : r.error;
        failed = true;
    }
    if (failed) {
        return r;
    }
    if (!o.save.empty() && !sim.saveScenario(o.save, &r.error)) {
        return r;
    }
    RunInfo info{scenario, scriptPath, o.step, o.warp, r.steps};
    r.summary = summary.lines(info, r.events, r.last, r.names);
    if (!o.quiet) {
        std::fputc('\n', out);
        for (const std::string &line : r.summary) {
            std::fprintf(out, "%s\n", line.c_str());
        }
    }
    if (!o.report.empty()) {
        ReportInput in{info, r.events, r.record, r.summary};
        if (!writeReport(o.report, in, r.error)) {
            return r;
        }
    }
    r.status = 0;
    return r;
}

} // namespace sim

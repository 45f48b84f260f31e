#include "run/Runner.h"

#include "events/EventLog.h"
#include "observe/TowerProbe.h"
#include "output/CsvWriter.h"
#include "output/Formatted.h"
#include "output/Progress.h"
#include "output/Summary.h"
#include "pilot/Pilot.h"
#include "report/Report.h"
#include "run/AllocationCount.h"
#include "run/EndTime.h"
#include "run/Paths.h"
#include "run/TowerWatch.h"
#include "script/Script.h"

#include "standin/Sim.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>

namespace sim
{

namespace
{

// The run stops once the simulation time is within this of the end, seconds.
const double kEndSlack_s = 1e-9;
// Steps beyond the bound that the sum of many short ones may need to reach an end time the
// bound allows exactly.
const double kStepSlack = 2;
std::uint64_t allocations()
{
    return g_heap_allocations.load(std::memory_order_relaxed);
}

// Names the outputs a stopped run has written all the same.
std::string writtenAnyway(const Options &o)
{
    const char *what = !o.save.empty() && !o.report.empty() ? "the scenario and the report show"
                       : !o.save.empty()                    ? "the scenario shows"
                       : !o.report.empty()                  ? "the report shows"
                                                            : nullptr;
    return what ? std::string(": ") + what + " it there" : std::string();
}

// Stops the host's log lines from reaching the run once it is over.
struct LogObserved {
    standin::Sim &sim;
    ~LogObserved() { sim.setLogObserver(nullptr); }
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
    Progress progress(out, err, o.progress && !o.quiet);
    standin::Sim sim(o.root);
    // What the host could not do (a module, a mesh) is the user's to know, not only the log's.
    sim.setLogObserver([&r, &progress](const std::string &line, bool warning) {
        if (warning) {
            r.record.host_warnings.push_back(line);
            progress.print("host: " + line, true);
        }
    });
    const LogObserved observed{sim};
    sim.seed(o.seed);
    if (!sim.loadScenario(scenario, &r.error)) {
        std::error_code ec;
        if (!std::filesystem::exists(scenario, ec)) {
            r.error += rootHint(o.root);
        }
        return r;
    }
    sim.setTimeAcceleration(o.warp);
    std::vector<OBJHANDLE> towers;
    if (!findTowers(sim, towers, r.error)) {
        r.error = scenario + ": " + r.error;
        return r;
    }

    EventLog log(o.quiet ? nullptr : &progress);
    NameBook names;
    std::vector<std::unique_ptr<TowerWatch>> watches;
    for (OBJHANDLE h : towers) {
        watches.push_back(std::make_unique<TowerWatch>(
            sim, h, names, towers.size() > 1 ? sim.vesselName(h) : std::string()));
    }
    // The timeline, the report and the pilot's guidance follow the first: the focus.
    TowerWatch &main = *watches.front();
    LuaPilot lua(script, sim.vesselName(main.tower()), o.root);
    Pilot pilot(sim, script, o.root, main.tower(), log, r.record, o.end < 0,
                o.lua.empty() ? nullptr : &lua);
    const double end = runEnd(o, script);
    if (!reachable(end, o, script, r.error)) {
        return r;
    }
    CsvWriter csv;
    if ((!o.events.empty() && !log.openJson(o.events, r.error)) ||
        (!o.csv.empty() && !csv.open(o.csv, r.error))) {
        return r;
    }
    RunSummary runSummary;
    Record *pictures = o.report.empty() ? nullptr : &r.record;

    // The run's last sample, and every one that is written, is read in full; the others
    // only as far as the events read them.
    const auto timeLeft = [&sim, end] { return sim.simt() < end - kEndSlack_s; };
    const auto depth = [&](long steps) {
        return !o.report.empty() || (!o.csv.empty() && steps % o.every == 0) || !timeLeft()
                   ? Depth::Full
                   : Depth::Events;
    };
    const auto lookAll = [&](Depth d, bool stepped) {
        for (auto &w : watches) {
            w->look(d, stepped, log, pictures);
        }
    };
    for (auto &w : watches) {
        w->start(log, pictures);
    }
    progress.start(end);
    const auto started = std::chrono::steady_clock::now();
    // Only this run's look-ups: the count is the process's, and others may have run before.
    const std::uint64_t attribution_before = g_attribution_ns.load();
    r.module_attributed =
        o.stats && g_counting_allocations && attributeAllocations(kModuleFile, kHostFile);
    const std::uint64_t before = allocations();
    bool failed = false;
    bool ran = false;
    sim.setPostStepObserver([&] { pilot.fly(sim.simt() + sim.simdt()); });
    while (!pilot.ended() && timeLeft()) {
        if (!pilot.act(sim.simt(), ran, r.error)) {
            failed = true;
            break;
        }
        if (ran) {
            // What the actions did is seen before the next step, and read in full.
            lookAll(Depth::Full, false);
            if (pilot.ended()) {
                break;
            }
        }
        if (r.steps >= kMostSteps + kStepSlack) {
            r.error = formatted("the run took %.0f steps without reaching its end at %g s: the "
                                "time acceleration the script set is too low for it",
                                kMostSteps, end);
            failed = true;
            break;
        }
        // The pilot flies where the simulator's scripts do, after the post-steps (below); the
        // first step, and the ramps an action just began, are set before the step.
        if (r.steps == 0) {
            pilot.fly(sim.simt());
        } else if (ran) {
            pilot.ramp(sim.simt());
        }
        const std::uint64_t a0 = allocations(), own0 = g_module_own_allocations.load(),
                            host0 = g_module_host_allocations.load();
        // The last step is cut so that the run ends at its end time, not a step beyond it.
        const double warp = sim.timeAcceleration();
        sim.step(std::min(o.step, (end - sim.simt()) / warp));
        r.step_allocations += allocations() - a0;
        r.module_own_allocations += g_module_own_allocations.load() - own0;
        r.module_host_allocations += g_module_host_allocations.load() - host0;
        ++r.steps;
        lookAll(depth(r.steps), true);
        const Sample &now = main.now();
        runSummary.step(now, warp);
        if (r.steps % o.every == 0) {
            csv.row(now);
        }
        if (!o.report.empty()) {
            r.record.samples.push_back(now);
        }
        progress.update(sim.simt());
        if (!sim.ended().empty()) {
            r.error = "the simulator would end its session: " + sim.ended();
            failed = true;
            break;
        }
        if (!now.present) {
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
    sim.setPostStepObserver(nullptr);
    r.last = main.now();
    r.names = names;
    r.events = log.events();

    std::string closing;
    if (!csv.close(closing) || !log.close(closing)) {
        r.error = failed ? r.error : closing;
        return r;
    }
    // A run the script stopped still writes what was asked for, as it stood then.
    const std::string stopped =
        failed ? formatted("at %.2f s by ", sim.simt()) + r.error : std::string();
    const std::string scriptError = r.error;
    if (!o.save.empty() && !sim.saveScenario(o.save, &r.error)) {
        r.error = failed ? scriptError + "; and " + r.error : r.error;
        return r;
    }
    if (!o.lua.empty() && !lua.write(o.lua, end, r.error)) {
        return r;
    }
    RunInfo info{
        scenario, scriptPath, o.step, o.warp, r.steps, stopped, r.record.host_warnings.size()};
    r.summary = runSummary.lines(info, r.last[Column::t]);
    for (const auto &w : watches) {
        const std::vector<std::string> lines = w->summary(r.events, names);
        r.summary.insert(r.summary.end(), lines.begin(), lines.end());
    }
    if (!o.quiet) {
        std::fputc('\n', out);
        for (const std::string &line : r.summary) {
            std::fprintf(out, "%s\n", line.c_str());
        }
    }
    if (!o.report.empty()) {
        ReportInput in{info, r.events, r.record, r.summary};
        if (!writeReport(o.report, in, r.error)) {
            r.error = failed ? scriptError + "; and " + r.error : r.error;
            return r;
        }
    }
    if (failed) {
        r.error = scriptError + formatted("; the run stopped at %.2f s", r.last[Column::t]) +
                  writtenAnyway(o);
        return r;
    }
    if (o.strict && !r.record.host_warnings.empty()) {
        r.error = formatted("the host warned %lu time(s), and --strict counts that as a failure",
                            static_cast<unsigned long>(r.record.host_warnings.size()));
        r.status = kStrictFailure;
        return r;
    }
    r.status = 0;
    return r;
}

} // namespace sim

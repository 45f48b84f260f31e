#include "run/Flight.h"

#include "output/Formatted.h"
#include "report/Report.h"
#include "run/AllocationCount.h"
#include "run/Bounds.h"
#include "run/EndTime.h"
#include "run/Paths.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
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
} // namespace

Flight::Flight(const Options &o, std::FILE *out, std::FILE *err, std::string scenario,
               std::string script_path, const Script &script, RunResult &r)
    : o_(o), out_(out), r_(r), scenario_(std::move(scenario)), script_path_(std::move(script_path)),
      script_(script), progress_(out, err, o.progress && !o.quiet), sim_(o.root),
      log_(o.quiet ? nullptr : &progress_)
{
    // What the host could not do (a module, a mesh) is the user's to know, not only the log's.
    sim_.setLogObserver([this](const std::string &line, bool warning) {
        if (warning) {
            r_.record.host_warnings.push_back(line);
            progress_.print("host: " + line, true);
        }
    });
}

Flight::~Flight()
{
    // The host's log lines and steps stop reaching the run once it is over.
    sim_.setPostStepObserver(nullptr);
    sim_.setLogObserver(nullptr);
}

bool Flight::load()
{
    sim_.seed(o_.seed);
    if (!sim_.loadScenario(scenario_, &r_.error)) {
        std::error_code ec;
        if (!std::filesystem::exists(scenario_, ec)) {
            r_.error += rootHint(o_.root);
        }
        return false;
    }
    sim_.setTimeAcceleration(o_.warp);
    std::vector<OBJHANDLE> towers;
    if (!findTowers(sim_, towers, r_.error)) {
        r_.error = scenario_ + ": " + r_.error;
        return false;
    }
    for (OBJHANDLE h : towers) {
        watches_.push_back(std::make_unique<TowerWatch>(
            sim_, h, names_, towers.size() > 1 ? sim_.vesselName(h) : std::string()));
    }
    // The timeline, the report and the pilot's guidance follow the first: the focus.
    const OBJHANDLE main = watches_.front()->tower();
    lua_ = std::make_unique<LuaPilot>(script_, sim_.vesselName(main));
    pilot_ = std::make_unique<Pilot>(sim_, script_, main, log_, r_.record, o_.end < 0,
                                     o_.lua.empty() ? nullptr : lua_.get());
    end_ = runEnd(o_, script_);
    if (!reachable(end_, o_, script_, r_.error)) {
        return false;
    }
    if ((!o_.events.empty() && !log_.openJson(o_.events, r_.error)) ||
        (!o_.csv.empty() && !csv_.open(o_.csv, r_.error))) {
        return false;
    }
    pictures_ = o_.report.empty() ? nullptr : &r_.record;
    return true;
}

bool Flight::timeLeft() const
{
    return sim_.simt() < end_ - kEndSlack_s;
}

// The run's last sample, and every one that is written, is read in full; the others only as
// far as the events read them.
Depth Flight::depth(long steps) const
{
    return !o_.report.empty() || (!o_.csv.empty() && steps % o_.every == 0) || !timeLeft()
               ? Depth::Full
               : Depth::Events;
}

void Flight::lookAll(Depth d, bool stepped)
{
    for (auto &w : watches_) {
        w->look(d, stepped, log_, pictures_);
    }
}

void Flight::fly()
{
    for (auto &w : watches_) {
        w->start(log_, pictures_);
    }
    progress_.start(end_);
    const auto started = std::chrono::steady_clock::now();
    // Only this run's look-ups: the count is the process's, and others may have run before.
    const std::uint64_t attribution_before = g_attribution_ns.load();
    r_.module_attributed =
        o_.stats && g_counting_allocations && attributeAllocations(kModuleFile, kHostFile);
    const std::uint64_t before = allocations();
    sim_.setPostStepObserver([this] { pilot_->fly(sim_.simt() + sim_.simdt()); });
    while (!pilot_->ended() && timeLeft() && step()) {
    }
    // Actions due at the very end still run: a save at the end time, for one.
    if (!failed_ && !pilot_->ended() && !pilot_->act(sim_.simt(), ran_, r_.error)) {
        failed_ = true;
    }
    r_.runner_allocations = allocations() - before - r_.step_allocations;
    r_.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() -
                1e-9 * static_cast<double>(g_attribution_ns.load() - attribution_before);
    progress_.finish();
    sim_.setPostStepObserver(nullptr);
}

bool Flight::step()
{
    if (!pilot_->act(sim_.simt(), ran_, r_.error)) {
        failed_ = true;
        return false;
    }
    if (ran_) {
        // What the actions did is seen before the next step, and read in full.
        lookAll(Depth::Full, false);
        if (pilot_->ended()) {
            return false;
        }
    }
    if (r_.steps >= kMostSteps + kStepSlack) {
        r_.error = formatted("the run took %.0f steps without reaching its end at %g s: the "
                             "time acceleration the script set is too low for it",
                             kMostSteps, end_);
        failed_ = true;
        return false;
    }
    // The pilot flies where the simulator's scripts do, after the post-steps; the first step,
    // and the ramps an action just began, are set before the step.
    if (r_.steps == 0) {
        pilot_->fly(sim_.simt());
    } else if (ran_) {
        pilot_->ramp(sim_.simt());
    }
    const std::uint64_t a0 = allocations(), own0 = g_module_own_allocations.load(),
                        host0 = g_module_host_allocations.load();
    // The last step is cut so that the run ends at its end time, not a step beyond it.
    const double warp = sim_.timeAcceleration();
    sim_.step(std::min(o_.step, (end_ - sim_.simt()) / warp));
    r_.step_allocations += allocations() - a0;
    r_.module_own_allocations += g_module_own_allocations.load() - own0;
    r_.module_host_allocations += g_module_host_allocations.load() - host0;
    ++r_.steps;
    lookAll(depth(r_.steps), true);
    const Sample &now = watches_.front()->now();
    run_summary_.step(now, warp);
    if (r_.steps % o_.every == 0) {
        csv_.row(now);
    }
    if (!o_.report.empty()) {
        r_.record.samples.push_back(now);
    }
    progress_.update(sim_.simt());
    if (!sim_.ended().empty()) {
        r_.error = "the simulator would end its session: " + sim_.ended();
        failed_ = true;
        return false;
    }
    if (!now.present) {
        progress_.print("The tower has gone from the world; the run stops.");
        return false;
    }
    return true;
}

std::string Flight::writtenAnyway() const
{
    const char *what = !o_.save.empty() && !o_.report.empty() ? "the scenario and the report show"
                       : !o_.save.empty()                     ? "the scenario shows"
                       : !o_.report.empty()                   ? "the report shows"
                                                              : nullptr;
    return what ? std::string(": ") + what + " it there" : std::string();
}

void Flight::finish()
{
    r_.last = watches_.front()->now();
    r_.names = names_;
    r_.events = log_.events();
    std::string closing;
    if (!csv_.close(closing) || !log_.close(closing)) {
        r_.error = failed_ ? r_.error : closing;
        return;
    }
    // A run the script stopped still writes what was asked for, as it stood then.
    const std::string stopped =
        failed_ ? formatted("at %.2f s by ", sim_.simt()) + r_.error : std::string();
    const std::string scriptError = r_.error;
    if (!o_.save.empty() && !sim_.saveScenario(o_.save, &r_.error)) {
        r_.error = failed_ ? scriptError + "; and " + r_.error : r_.error;
        return;
    }
    if (!o_.lua.empty() && !lua_->write(o_.lua, end_, r_.error)) {
        return;
    }
    RunInfo info{scenario_,
                 script_path_,
                 o_.step,
                 o_.warp,
                 r_.steps,
                 stopped,
                 r_.record.host_warnings.size()};
    r_.summary = run_summary_.lines(info, r_.last[Column::t]);
    for (const auto &w : watches_) {
        const std::vector<std::string> lines = w->summary(r_.events, names_);
        r_.summary.insert(r_.summary.end(), lines.begin(), lines.end());
    }
    if (!o_.quiet) {
        std::fputc('\n', out_);
        for (const std::string &line : r_.summary) {
            std::fprintf(out_, "%s\n", line.c_str());
        }
    }
    if (!o_.report.empty()) {
        ReportInput in{info, r_.events, r_.record, r_.summary};
        if (!writeReport(o_.report, in, r_.error)) {
            r_.error = failed_ ? scriptError + "; and " + r_.error : r_.error;
            return;
        }
    }
    if (failed_) {
        r_.error = scriptError + formatted("; the run stopped at %.2f s", r_.last[Column::t]) +
                   writtenAnyway();
        return;
    }
    if (o_.strict && !r_.record.host_warnings.empty()) {
        r_.error = formatted("the host warned %lu time(s), and --strict counts that as a failure",
                             static_cast<unsigned long>(r_.record.host_warnings.size()));
        r_.status = kStrictFailure;
        return;
    }
    r_.status = 0;
}

} // namespace sim

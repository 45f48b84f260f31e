/*
 * Wraps the benchmark library's display and picks out two figures as results pass through to it.
 * ReportRuns forwards each batch, then keeps the counters of the two benchmarks matched by name.
 * The figures start as NaN, which printGuards reads as not run, so it has to be called after the
 * benchmarks have finished. It only prints verdicts and returns nothing a caller could fail on.
 */
#include "Guards.h"

#include <cmath>
#include <string>

namespace bench
{

namespace
{

// The benchmarks and counters the guards read, and their limits.
const char kScanBenchmark[] = "BM_PreStepTrackingCrowd/100000";
const char kScanCounter[] = "per-vessel";
constexpr double kScanLimit_ns = 15;
const char kFlightBenchmark[] = "BM_DefaultRun";
const char kFlightCounter[] = "flight-x-real-time";
constexpr double kFlightLimit_x = 15000;
constexpr double kIdleLimit_instructions = 800;

// A benchmark's own runs, or their median when the runs were repeated.
bool counts(const benchmark::BenchmarkReporter::Run &run,
            const std::vector<benchmark::BenchmarkReporter::Run> &all)
{
    // Of the aggregates only the median passes; mean, deviation and the like would otherwise
    // overwrite the figure.
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    // Single repetitions are skipped when their own batch also carries aggregates.
    for (const auto &other : all)
        if (other.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
            return false;
    return true;
}

// Leaves figure as it was when the run lacks the counter, so a NaN stays NaN.
void take(const benchmark::BenchmarkReporter::Run &run, const char *counter, double &figure)
{
    const auto c = run.counters.find(counter);
    if (c != run.counters.end())
        figure = c->second.value;
}

const char *verdict(bool met)
{
    return met ? "met" : "missed";
}

} // namespace

GuardedReporter::GuardedReporter()
    : display_(benchmark::CreateDefaultDisplayReporter()), scan_s_per_vessel_(std::nan("")),
      flight_x_real_time_(std::nan(""))
{
}

GuardedReporter::~GuardedReporter() = default;

bool GuardedReporter::ReportContext(const Context &context)
{
    // The wrapped display holds stream pointers of its own, so they are set before it prints its
    // first line.
    display_->SetOutputStream(&GetOutputStream());
    display_->SetErrorStream(&GetErrorStream());
    return display_->ReportContext(context);
}

void GuardedReporter::ReportRuns(const std::vector<Run> &runs)
{
    display_->ReportRuns(runs);
    for (const Run &run : runs) {
        if (!counts(run, runs))
            continue;
        // run_name carries no aggregate suffix, so a median matches the same constant as a plain
        // run. A later match overwrites an earlier one.
        const std::string name = run.run_name.str();
        if (name == kScanBenchmark)
            take(run, kScanCounter, scan_s_per_vessel_);
        else if (name == kFlightBenchmark)
            take(run, kFlightCounter, flight_x_real_time_);
    }
}

void GuardedReporter::Finalize()
{
    display_->Finalize();
}

void GuardedReporter::printGuards(std::FILE *out, bool counted, bool allocations_clean) const
{
    std::fprintf(out, "\nGuards of the stand-in (times move with the machine's load)\n");
    // The counter is in seconds, the limit in nanoseconds: 1.2e-8 prints as 12.0 ns and is met.
    // The unrounded value is compared, so 15.04 prints as 15.0 yet is missed.
    if (std::isnan(scan_s_per_vessel_))
        std::fprintf(out, "  catch scan at 100,000 vessels   at most %.0f ns a vessel: not run\n",
                     kScanLimit_ns);
    else
        std::fprintf(out,
                     "  catch scan at 100,000 vessels   at most %.0f ns a vessel: %.1f ns, %s\n",
                     kScanLimit_ns, scan_s_per_vessel_ * 1e9,
                     verdict(scan_s_per_vessel_ * 1e9 <= kScanLimit_ns));
    if (std::isnan(flight_x_real_time_))
        std::fprintf(out, "  default flight                  at least %.0fx real time: not run\n",
                     kFlightLimit_x);
    else
        std::fprintf(out, "  default flight                  at least %.0fx real time: %.0fx, %s\n",
                     kFlightLimit_x, flight_x_real_time_,
                     verdict(flight_x_real_time_ >= kFlightLimit_x));
    // allocations_clean has no effect unless counted is true.
    std::fprintf(out, "  heap allocations in a step      none: %s\n",
                 counted ? verdict(allocations_clean) : "not counted in this build");
    std::fprintf(out,
                 "  idle pre-step                   at most %.0f instructions: counted by "
                 "bench/callgrind.sh\n",
                 kIdleLimit_instructions);
}

} // namespace bench

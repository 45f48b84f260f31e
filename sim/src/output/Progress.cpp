/*
 * Draws a one-line progress bar on the error stream by returning to the start of the line and
 * writing over it. start() sets the end and the clock, and update() then decides whether a redraw
 * is due. Lines printed in between take the bar off first and put it back afterwards, so the two
 * do not mix.
 */
#include "output/Progress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sim
{

namespace
{

bool terminal(std::FILE *f)
{
#ifdef _WIN32
    return _isatty(_fileno(f)) != 0;
#else
    return isatty(fileno(f)) != 0;
#endif
}

// Wall time before the bar appears, and between redraws, seconds.
const double kShowAfter_s = 1.0;
const double kRedrawEvery_s = 0.1;
// Steps between looks at the clock.
const unsigned long kClockEvery = 64;
const int kBarWidth = 40;

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

Progress::Progress(std::FILE *out, std::FILE *err, bool enabled)
    : out_(out), err_(err), enabled_(enabled && terminal(err))
{
}

Progress::~Progress()
{
    finish();
}

void Progress::start(double end)
{
    end_ = end;
    start_ = last_draw_ = std::chrono::steady_clock::now();
}

void Progress::update(double simt)
{
    // Stored before the early return, so that print() can redraw the bar with the latest time even
    // when this step draws nothing.
    last_simt_ = simt;
    // Most steps stop here, at the cost of a counter; the clock is read on one call in 64.
    if (!enabled_ || ++calls_ % kClockEvery != 0) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (seconds(now - start_) < kShowAfter_s || seconds(now - last_draw_) < kRedrawEvery_s) {
        return;
    }
    last_draw_ = now;
    draw(simt);
}

void Progress::draw(double simt)
{
    // A time past the end counts as full, and an end of 0 gives an empty bar instead of a division
    // by zero. At 30 s of 120 s the fraction is 0.25: 10 of the 40 marks and 25.0%.
    const double frac = end_ > 0 ? (simt < end_ ? simt / end_ : 1.0) : 0.0;
    const int filled = static_cast<int>(frac * kBarWidth);
    char bar[kBarWidth + 1];
    for (int i = 0; i < kBarWidth; ++i) {
        bar[i] = i < filled ? '#' : '.';
    }
    bar[kBarWidth] = '\0';
    std::fprintf(err_, "\r[%s] %5.1f%%  t = %.1f of %.1f s", bar, frac * 100.0, simt, end_);
    std::fflush(err_);
    shown_ = true;
}

void Progress::clear()
{
    if (shown_) {
        // Back to the first column, then the terminal sequence that erases to the end of the line.
        std::fprintf(err_, "\r\033[K");
        std::fflush(err_);
        shown_ = false;
    }
}

void Progress::print(const std::string &line, bool to_err)
{
    // Has to be read before clear(), which resets it.
    const bool was = shown_;
    clear();
    std::FILE *f = to_err ? err_ : out_;
    std::fprintf(f, "%s\n", line.c_str());
    // Flushed before the bar returns, since output and bar may be different streams on the same
    // terminal.
    std::fflush(f);
    if (was) {
        draw(last_simt_);
    }
}

void Progress::finish()
{
    clear();
}

} // namespace sim

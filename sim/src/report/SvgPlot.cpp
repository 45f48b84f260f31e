/*
 * Turns a Plot into the text of one SVG element. svgPlot first fixes two Scales, for time and for
 * value, that map data to 0..1; axes, marks and lines all go through them and the same margins, so
 * they line up. SVG paints in document order, so the frame and grid come first, then the marks,
 * then each series with its legend entry. Long series are thinned just before they are drawn.
 */
#include "report/SvgPlot.h"

#include "output/Formatted.h"
#include "output/TextEscape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sim
{

namespace
{

// Layout, pixels.
const double kWidth = 960, kHeight = 280;
// The margins leave a plot area of 706 by 216 pixels; the right one holds the legend, the left one
// the value labels.
const double kLeft = 64, kRight = 190, kTop = 30, kBottom = 34;
const double kLegendRow = 18;
// A legend's line holds this many characters at most (the room right of the plot at the
// font size), and a longer label goes on over further lines this far apart, pixels.
const std::size_t kLegendChars = 22;
const double kLegendLine = 13;
// Points kept per series at most; each kept stretch gives its lowest and highest point.
const std::size_t kMostPoints = 1600;
const int kTicksWanted = 6;

double plotW()
{
    return kWidth - kLeft - kRight;
}

double plotH()
{
    return kHeight - kTop - kBottom;
}

// For pixel positions, where a tenth is fine enough and keeps the page small; tick values go
// through tickLabel.
std::string num(double v)
{
    return formatted("%.1f", v);
}

std::string tickLabel(double v, double step)
{
    // Just enough decimals to tell neighbouring ticks apart: a step of 0.5 gives one, 0.02 gives
    // two. Values very near zero are printed as 0, because repeated adding can leave a tiny
    // negative that would read "-0.0".
    const int digits = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    return formatted("%.*f", digits, std::fabs(v) < step * 1e-6 ? 0.0 : v);
}

// Rounds up to 1, 2, 5 or 10 times a power of ten: a range of 100 gives raw 16.7, mag 10 and a
// step of 20. The range must be above zero for the logarithm; valueRange and svgPlot see to that.
double niceStep(double range)
{
    const double raw = range / kTicksWanted;
    const double mag = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0}) {
        if (raw <= f * mag) {
            return f * mag;
        }
    }
    return 10 * mag;
}

// Does not clamp: values outside lo..hi map outside 0..1. lo and hi must differ.
struct Scale {
    double lo, hi;
    double operator()(double v) const { return (v - lo) / (hi - lo); }
};

// The series' indices worth drawing: all of them, or per stretch the first, lowest and
// highest points in time order.
std::vector<std::size_t> thinned(const PlotSeries &s)
{
    std::vector<std::size_t> keep;
    const std::size_t n = s.t.size();
    // Up to 1600 points the stretch is 1 and every point stays. 16000 points give (32000 + 1599) /
    // 1600 = 20, thus 800 stretches.
    const std::size_t stretch = n <= kMostPoints ? 1 : (2 * n + kMostPoints - 1) / kMostPoints;
    for (std::size_t a = 0; a < n; a += stretch) {
        const std::size_t b = std::min(n, a + stretch);
        std::size_t lo = a, hi = a;
        for (std::size_t i = a; i < b; ++i) {
            if (std::isnan(s.y[i]) != std::isnan(s.y[lo])) {
                // A gap inside the stretch: keep its edge so the gap survives.
                keep.push_back(i);
            }
            // Comparisons with NaN are false, so in a stretch that starts with NaN lo and hi stay
            // at a, and the test above keeps each real point.
            if (s.y[i] < s.y[lo]) {
                lo = i;
            }
            if (s.y[i] > s.y[hi]) {
                hi = i;
            }
        }
        keep.push_back(a);
        keep.push_back(lo);
        keep.push_back(hi);
        keep.push_back(b - 1);
    }
    // The indices were added out of order and often repeatedly; unique only drops neighbours that
    // are equal, so the sort must come first.
    std::sort(keep.begin(), keep.end());
    keep.erase(std::unique(keep.begin(), keep.end()), keep.end());
    return keep;
}

std::string polylines(const PlotSeries &s, const Scale &x, const Scale &y)
{
    std::string out, points;
    // Ends the current line. With no points collected it does nothing, so a run of NaNs adds no
    // empty elements.
    auto flush = [&]() {
        if (!points.empty()) {
            out += "<polyline fill=\"none\" stroke=\"" + s.colour +
                   "\" stroke-width=\"1.6\" points=\"" + points + "\"/>\n";
            points.clear();
        }
    };
    double lastY = 0;
    for (std::size_t i : thinned(s)) {
        if (std::isnan(s.y[i])) {
            flush();
            continue;
        }
        const double px = kLeft + x(s.t[i]) * plotW();
        // SVG's y grows downwards, hence 1 - y: the lowest value lands at 246, the highest at 30.
        const double py = kTop + (1 - y(s.y[i])) * plotH();
        // A step goes level to the new time, then straight up or down. After a gap points is
        // empty, so no step is drawn across it and an old lastY is not used.
        if (s.stepped && !points.empty()) {
            points += num(px) + "," + num(lastY) + " ";
        }
        points += num(px) + "," + num(py) + " ";
        lastY = py;
    }
    flush();
    return out;
}

Scale valueRange(const Plot &p)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const PlotSeries &s : p.series) {
        for (double v : s.y) {
            if (!std::isnan(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    // True only when no real value was found and lo and hi still hold their infinities.
    if (!(lo <= hi)) {
        return {0, 1};
    }
    // The padding keeps the range above zero even for a flat series: 0 to 10 becomes -0.5 to 10.5,
    // a constant 5 becomes 4 to 6.
    const double pad = hi > lo ? 0.05 * (hi - lo) : std::max(1.0, std::fabs(hi) * 0.1);
    return {lo - pad, hi + pad};
}

std::string axes(const Scale &x, const Scale &y, const std::string &unit)
{
    std::string out = "<rect x=\"" + num(kLeft) + "\" y=\"" + num(kTop) + "\" width=\"" +
                      num(plotW()) + "\" height=\"" + num(plotH()) +
                      "\" fill=\"#fbfbfb\" stroke=\"#999\"/>\n";
    const double ys = niceStep(y.hi - y.lo);
    // Starts at the first multiple of the step inside the range: from -0.5 with step 2 the ticks
    // are 0, 2, 4 and so on.
    for (double v = std::ceil(y.lo / ys) * ys; v <= y.hi; v += ys) {
        const double py = kTop + (1 - y(v)) * plotH();
        out += "<line x1=\"" + num(kLeft) + "\" x2=\"" + num(kLeft + plotW()) + "\" y1=\"" +
               num(py) + "\" y2=\"" + num(py) + "\" stroke=\"#e3e3e3\"/>\n";
        out += "<text x=\"" + num(kLeft - 6) + "\" y=\"" + num(py + 4) + "\" text-anchor=\"end\">" +
               tickLabel(v, ys) + "</text>\n";
    }
    const double xs = niceStep(x.hi - x.lo);
    for (double v = std::ceil(x.lo / xs) * xs; v <= x.hi; v += xs) {
        const double px = kLeft + x(v) * plotW();
        out += "<line x1=\"" + num(px) + "\" x2=\"" + num(px) + "\" y1=\"" + num(kTop + plotH()) +
               "\" y2=\"" + num(kTop + plotH() + 5) + "\" stroke=\"#999\"/>\n";
        out += "<text x=\"" + num(px) + "\" y=\"" + num(kTop + plotH() + 18) +
               "\" text-anchor=\"middle\">" + tickLabel(v, xs) + "</text>\n";
    }
    out += "<text x=\"" + num(kLeft + plotW()) + "\" y=\"" + num(kHeight - 2) +
           "\" text-anchor=\"end\">simulation time, s</text>\n";
    out += "<text x=\"" + num(kLeft) + "\" y=\"" + num(kTop - 8) + "\">" + htmlText(unit) +
           "</text>\n";
    return out;
}

// A label cut at its blanks into lines that fit the legend; a word longer than a line
// stands on its own.
std::vector<std::string> legendLines(const std::string &label)
{
    // Starting with one empty line keeps back() valid and makes an empty label count as one line,
    // which svgPlot's size() - 1 relies on.
    std::vector<std::string> lines(1);
    std::size_t from = 0;
    while (from < label.size()) {
        std::size_t to = label.find(' ', from);
        to = to == std::string::npos ? label.size() : to;
        const std::string word = label.substr(from, to - from);
        std::string &line = lines.back();
        // The 1 is the blank: "grapple point above" has 19 characters, "the" would make 23, so it
        // starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > kLegendChars) {
            lines.push_back(word);
        } else {
            line += (line.empty() ? "" : " ") + word;
        }
        from = to + 1;
    }
    return lines;
}

} // namespace

std::string svgPlot(const Plot &plot, double t_end, double t_start)
{
    // An empty or reversed time range becomes one second, so the scale does not divide by zero.
    const Scale x{t_start, t_end > t_start ? t_end : t_start + 1};
    const Scale y = valueRange(plot);
    std::string out = "<svg class=\"plot\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      num(kWidth) + "\" height=\"" + num(kHeight) + "\" viewBox=\"0 0 " +
                      num(kWidth) + " " + num(kHeight) + "\" font-size=\"11\" " +
                      "font-family=\"sans-serif\">\n";
    out += "<title>" + htmlText(plot.title) + "</title>\n";
    out += axes(x, y, plot.unit);
    for (const PlotMark &m : plot.marks) {
        if (m.t < x.lo || m.t > x.hi) {
            continue;
        }
        const double px = kLeft + x(m.t) * plotW();
        out += "<line x1=\"" + num(px) + "\" x2=\"" + num(px) + "\" y1=\"" + num(kTop) +
               "\" y2=\"" + num(kTop + plotH()) + "\" stroke=\"#888\" stroke-dasharray=\"3,3\"/>\n";
        out += "<text x=\"" + num(px + 2) + "\" y=\"" + num(kTop + 10) + "\" fill=\"#666\">" +
               htmlText(m.label) + "</text>\n";
    }
    double ly = kTop + 8;
    for (const PlotSeries &s : plot.series) {
        out += polylines(s, x, y);
        const double lx = kWidth - kRight + 14;
        out += "<line x1=\"" + num(lx) + "\" x2=\"" + num(lx + 22) + "\" y1=\"" + num(ly) +
               "\" y2=\"" + num(ly) + "\" stroke=\"" + s.colour + "\" stroke-width=\"3\"/>\n";
        const std::vector<std::string> lines = legendLines(s.label);
        out += "<text x=\"" + num(lx + 28) + "\" y=\"" + num(ly + 4) + "\">";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Each tspan returns to the same x and moves down by dy, as SVG text does not wrap by
            // itself.
            out += "<tspan x=\"" + num(lx + 28) + "\" dy=\"" + num(i ? kLegendLine : 0) + "\">" +
                   htmlText(lines[i]) + "</tspan>";
        }
        out += "</text>\n";
        // A label of two lines takes 18 + 13 = 31 pixels, so the next entry stays clear of it.
        ly += kLegendRow + kLegendLine * static_cast<double>(lines.size() - 1);
    }
    return out + "</svg>\n";
}

} // namespace sim

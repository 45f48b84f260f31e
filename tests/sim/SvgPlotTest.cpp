// Plots stay true to their data when long series are thinned: peaks and gaps survive.
#include "report/SvgPlot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

std::size_t count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

sim::Plot longSeries(std::size_t n, std::size_t spike, std::size_t gapFrom, std::size_t gapTo)
{
    sim::PlotSeries s;
    s.label = "level";
    s.colour = "#123456";
    for (std::size_t i = 0; i < n; ++i) {
        s.t.push_back(0.01 * static_cast<double>(i));
        s.y.push_back(i >= gapFrom && i < gapTo ? std::nan("") : (i == spike ? 100.0 : 1.0));
    }
    sim::Plot p;
    p.title = "t";
    p.unit = "u";
    p.series.push_back(s);
    return p;
}

TEST(SvgPlot, ThinnedSeriesKeepTheirPeaksAndGaps)
{
    struct Case {
        std::size_t n, spike, gapFrom, gapTo, polylines;
    } cases[] = {
        {100, 37, 0, 0, 1},           // short: every point drawn
        {200000, 123457, 0, 0, 1},    // long: thinned, the one-step spike still drawn
        {200000, 7, 50000, 50001, 2}, // a one-step gap still breaks the line
    };
    for (const Case &c : cases) {
        const std::string svg =
            sim::svgPlot(longSeries(c.n, c.spike, c.gapFrom, c.gapTo), 0.01 * c.n);
        EXPECT_EQ(count(svg, "<polyline"), c.polylines) << c.n;
        // The top of the value range (with its margin) is where the spike is drawn.
        EXPECT_NE(svg.find(",39.8 "), std::string::npos) << "spike of case " << c.n;
        EXPECT_LT(svg.size(), 200000u) << "thinned";
    }
}

TEST(SvgPlot, ALongLegendGoesOnOverLinesThatFitBesideThePlot)
{
    sim::Plot p = longSeries(10, 3, 0, 0);
    p.series.front().label = "grapple point above the catch point";
    const std::string svg = sim::svgPlot(p, 0.1);
    EXPECT_NE(svg.find(">grapple point above<"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">the catch point<"), std::string::npos) << svg;
}

} // namespace

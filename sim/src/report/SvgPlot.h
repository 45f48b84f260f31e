// A line plot against time as inline SVG: axes with ticks, a legend, and marks at the
// moments that matter.
#ifndef SIM_REPORT_SVGPLOT_H
#define SIM_REPORT_SVGPLOT_H

#include <string>
#include <vector>

namespace sim
{

struct PlotSeries {
    std::string label;
    std::string colour;
    // Values not a number leave a gap.
    std::vector<double> t, y;
    // Drawn as steps: levels and switches.
    bool stepped = false;
};

struct PlotMark {
    double t;
    std::string label;
};

struct Plot {
    std::string title;
    std::string unit;
    std::vector<PlotSeries> series;
    std::vector<PlotMark> marks;
};

// The plot over [t_start, t_end] seconds. Long series are thinned to a few points per
// pixel, keeping each stretch's lowest and highest values.
std::string svgPlot(const Plot &plot, double t_end, double t_start = 0);

} // namespace sim

#endif

/*
 * Builds the report page as one string and writes it to index.html. writeReport opens the file and
 * has reportHtml join the sections in page order, each made by a helper from one part of the
 * ReportInput. The plots come from a static table: plots() runs the samples through each of its
 * series and hands the result to svgPlot, and closing() adds a zoomed plot when there was a
 * capture. The helpers share no changing state, so their order matters only for the page.
 */
#include "report/Report.h"

#include "output/Formatted.h"
#include "output/OutputFile.h"
#include "output/TextEscape.h"
#include "report/Base64.h"
#include "report/SvgPlot.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace sim
{

namespace
{

// The value drawn is v * scale + offset, for a derived value too. With scale 120 and offset -60 a
// slew_proc of 0.5 is drawn as 0 degrees and 1 as 60.
struct SeriesSpec {
    Column column;
    const char *label;
    const char *colour;
    double scale, offset;
    // What is drawn, when it is not the column itself: read from a sample and the one
    // before it.
    double (*derived)(const Sample &prev, const Sample &cur);
};

// Carriage travel from the top to the bottom, m.
const double kCarriageTravel_m = 100;

// How fast the carriage moves down, m/s, as the summary's peak measures it: its commanded
// rate goes on standing in the record while the carriage is parked.
double carriageSpeed(const Sample &prev, const Sample &cur)
{
    // The result is positive while carriage_proc grows: from 0.50 to 0.51 in 0.5 s gives 0.01 *
    // 100 / 0.5 = 2 m/s. A step of zero length gives NaN, which the plot shows as a gap, instead
    // of a division by zero.
    const double dt = cur[Column::dt];
    return dt > 0
               ? (cur[Column::carriage_proc] - prev[Column::carriage_proc]) * kCarriageTravel_m / dt
               : std::nan("");
}

// The stepped flag holds for the whole plot, so levels and smooth curves cannot share one.
struct PlotSpec {
    const char *title;
    const char *unit;
    bool stepped;
    std::vector<SeriesSpec> series;
};

// Levels and switches are drawn one above the other, this far apart.
const double kStack = 1.5;

const std::vector<PlotSpec> &plotSpecs()
{
    // Built once, on the first call. Every plot needs at least one series, because plots() reads
    // the first one's column to decide where the closing plot goes. In the stacked plot a level of
    // 1 ends 0.5 below the next row's zero, since the rows are 1.5 apart.
    static const std::vector<PlotSpec> specs = {
        {"Catch point and target grapple point",
         "height above the tower's base, m",
         false,
         {{Column::catch_y, "catch point", "#1f77b4", 1, 0, nullptr},
          {Column::target_y, "target grapple point", "#d62728", 1, 0, nullptr}}},
        {"Carriage",
         "m below the top; m/s down",
         false,
         {{Column::carriage_proc, "lowered, m", "#1f77b4", kCarriageTravel_m, 0, nullptr},
          {Column::carriage_proc, "speed, m/s", "#ff7f0e", 1, 0, carriageSpeed},
          {Column::target_descent, "target sinking, m/s", "#d62728", 1, 0, nullptr}}},
        {"Slew and reach",
         "degrees; m",
         false,
         {{Column::slew_proc, "slew angle, deg", "#2ca02c", 120, -60, nullptr},
          {Column::arm_reach, "arm reach, m", "#9467bd", 1, 0, nullptr}}},
        {"Actuator positions",
         "animation state, 0 to 1",
         false,
         {{Column::carriage_proc, "carriage", "#1f77b4", 1, 0, nullptr},
          {Column::arms_proc, "arms", "#ff7f0e", 1, 0, nullptr},
          {Column::slew_proc, "slew", "#2ca02c", 1, 0, nullptr},
          {Column::qda_proc, "QDA", "#d62728", 1, 0, nullptr},
          {Column::claw_proc, "claw", "#9467bd", 1, 0, nullptr}}},
        {"Streams and lights",
         "on or off, stacked",
         true,
         {{Column::vent_level, "LOX venting", "#17becf", 1, 0, nullptr},
          {Column::puff_level, "vent puffs", "#7f7f7f", 1, kStack, nullptr},
          {Column::plume_level, "launch plume", "#ff7f0e", 1, 2 * kStack, nullptr},
          {Column::floodlight_active, "floodlights", "#bcbd22", 1, 3 * kStack, nullptr},
          {Column::beacon_active, "beacons", "#d62728", 1, 4 * kStack, nullptr}}},
        {"Launcher",
         "MN along its axis",
         false,
         {{Column::launcher_thrust, "thrust", "#ff7f0e", 1e-6, 0, nullptr},
          {Column::launcher_weight, "weight", "#1f77b4", 1e-6, 0, nullptr}}},
    };
    return specs;
}

// The closing plot: from this far between the grapple point and the catch point, m, to
// this long after the capture, s.
const double kClosingFrom_m = 10, kClosingAfter_s = 2;
const char kClosingTitle[] = "Closing in: the last metres before the capture";

// Events marked on every plot.
const char *const kMarked[] = {"held", "released", "catch on", "captured", "catch complete"};

// The class names t, pilot and hud must match those written by eventTable and hudShots.
const char kStyle[] =
    "body{font-family:sans-serif;margin:24px;color:#222;max-width:1000px}"
    "h1{font-size:22px}h2{font-size:18px;margin-top:28px}"
    "pre{background:#f4f4f4;padding:10px;overflow-x:auto}"
    "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:3px 8px;"
    "text-align:left;font-size:13px}td.t{text-align:right;font-variant-numeric:tabular-nums}"
    "tr.pilot td{color:#555}figure{display:inline-block;margin:8px}"
    "figure img{border:1px solid #ccc;max-width:300px}svg.hud{background:#000}";

// Counts what the browser really drew: plots with a visible line, decoded pictures.
const char kCheck[] =
    "window.addEventListener('load',function(){"
    "var plots=0;document.querySelectorAll('svg.plot').forEach(function(s){"
    "var seen=false;s.querySelectorAll('polyline').forEach(function(l){var b=l.getBBox();"
    "if(b.width>0||b.height>0)seen=true;});if(seen)plots++;});"
    "var pics=0;document.querySelectorAll('img.picture').forEach(function(i){"
    "if(i.complete&&i.naturalWidth>0)pics++;});"
    "document.body.setAttribute('data-plots-drawn',plots);"
    "document.body.setAttribute('data-pictures-shown',pics);"
    // Per picture: the mean brightness of its top tenth (the sky), and its bright pixels.
    "var sky=[],lit=[];document.querySelectorAll('img.picture').forEach(function(i){"
    "var c=document.createElement('canvas');c.width=i.naturalWidth;c.height=i.naturalHeight;"
    "var g=c.getContext('2d');g.drawImage(i,0,0);"
    "var d=g.getImageData(0,0,c.width,c.height).data,top=Math.floor(c.height/10)*c.width;"
    "var s=0,b=0;for(var p=0;p<d.length;p+=4){var l=(d[p]+d[p+1]+d[p+2])/3;"
    "if(p/4<top)s+=l;if(l>200)b++;}sky.push(Math.round(s/Math.max(top,1)));lit.push(b);});"
    "document.body.setAttribute('data-picture-sky',sky.join(' '));"
    "document.body.setAttribute('data-picture-lit',lit.join(' '));});";

// Red sits in the lowest byte and blue in the third, the reverse of the order HTML wants:
// 0x00FF8000 becomes #0080ff. The casts give %02x the unsigned int it expects, as DWORD may be a
// long type.
std::string colour(DWORD bgr)
{
    return formatted("#%02x%02x%02x", static_cast<unsigned>(bgr & 0xFF),
                     static_cast<unsigned>(bgr >> 8 & 0xFF),
                     static_cast<unsigned>(bgr >> 16 & 0xFF));
}

// The last metres before a capture on a scale of their own: from where the grapple point
// was last this far from the catch point, to a little after the capture.
std::string closing(const ReportInput &in, const std::vector<PlotMark> &marks)
{
    const Event *captured = firstEvent(in.events, "captured");
    const std::vector<Sample> &samples = in.record.samples;
    // Without a capture there is nothing to zoom in on; the empty string leaves out the heading as
    // well.
    if (!captured || samples.empty()) {
        return std::string();
    }
    // The search does not stop at the first hit, so t0 ends at the last sample before the capture
    // that was still more than 10 m away. With gaps of 12, 9, 11 and 8 m at 1, 2, 3 and 4 s and a
    // capture at 4 s, t0 is 3. If the gap was never that large, the plot starts at the first
    // sample.
    double t0 = samples.front()[Column::t];
    for (const Sample &sample : samples) {
        const double t = sample[Column::t];
        if (t <= captured->t && catchGap(sample) > kClosingFrom_m) {
            t0 = t;
        }
    }
    const double t1 = captured->t + kClosingAfter_s;
    Plot p;
    p.title = kClosingTitle;
    p.unit = "m";
    p.marks = marks;
    PlotSeries above{"grapple point above the catch point", "#d62728", {}, {}, false};
    PlotSeries apart{"distance between them", "#1f77b4", {}, {}, false};
    for (const Sample &sample : samples) {
        const double t = sample[Column::t];
        // The samples are cut to the window here because svgPlot leaves out marks beyond its time
        // range but not points.
        if (t >= t0 && t <= t1) {
            above.t.push_back(t);
            // Signed, unlike the distance: it turns negative once the grapple point is below the
            // catch point.
            above.y.push_back(sample[Column::target_y] - sample[Column::catch_y]);
            apart.t.push_back(t);
            apart.y.push_back(catchGap(sample));
        }
    }
    p.series = {above, apart};
    // svgPlot takes the end of the time range before its start.
    return "<h3>" + htmlText(kClosingTitle) + "</h3>\n" + svgPlot(p, t1, t0);
}

std::string plots(const ReportInput &in)
{
    const std::vector<Sample> &samples = in.record.samples;
    // An empty record has no last sample to read; the axes then run from 0 to 1 s.
    const double t_end = samples.empty() ? 1 : samples.back()[Column::t];
    std::vector<PlotMark> marks;
    for (const char *what : kMarked) {
        // Only the first event of each kind gets a mark, and a kind that did not happen gets none.
        if (const Event *e = firstEvent(in.events, what)) {
            marks.push_back({e->t, what});
        }
    }
    std::string out;
    for (const PlotSpec &spec : plotSpecs()) {
        Plot p;
        p.title = spec.title;
        p.unit = spec.unit;
        p.marks = marks;
        for (const SeriesSpec &s : spec.series) {
            PlotSeries series;
            series.label = s.label;
            series.colour = s.colour;
            series.stepped = spec.stepped;
            series.t.reserve(samples.size());
            series.y.reserve(samples.size());
            // A derived value needs two samples, so the first one yields NaN and the line begins
            // at the second. The pointer stays valid because samples is not changed while it is
            // walked.
            const Sample *prev = nullptr;
            for (const Sample &sample : samples) {
                series.t.push_back(sample[Column::t]);
                const double v = !s.derived ? sample[s.column]
                                 : prev     ? s.derived(*prev, sample)
                                            : std::nan("");
                // NaN stays NaN through the scaling, so gaps reach svgPlot intact.
                series.y.push_back(v * s.scale + s.offset);
                prev = &sample;
            }
            p.series.push_back(std::move(series));
        }
        out += "<h3>" + htmlText(spec.title) + "</h3>\n" + svgPlot(p, t_end);
        // The zoomed plot follows the plot of the two heights, recognised by its first column;
        // putting another series first there would drop it from the page.
        if (spec.series.front().column == Column::catch_y) {
            out += closing(in, marks);
        }
    }
    return out;
}

std::string eventTable(const std::vector<Event> &events)
{
    std::string out =
        "<table class=\"events\">\n<tr><th>t, s</th><th>event</th><th>what</th></tr>\n";
    for (const Event &e : events) {
        // The explicit std::string makes the first + a string join; two plain character pointers
        // cannot be added.
        out += std::string("<tr") + (e.event == "pilot" ? " class=\"pilot\"" : "") +
               "><td class=\"t\">" + formatted("%.2f", e.t) + "</td><td>" + htmlText(e.event) +
               "</td><td>" + htmlText(e.detail) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

std::string hudShots(const std::vector<HudShot> &huds)
{
    if (huds.empty()) {
        return "<p>The pilot script drew no HUD (a line <code>TIME hud WIDTHxHEIGHT</code> "
               "does).</p>\n";
    }
    std::string out;
    for (const HudShot &shot : huds) {
        const HUDPAINTSPEC &hps = shot.hud.spec;
        out += "<h3>t = " + formatted("%.2f", shot.t) + " s, " + std::to_string(hps.W) + " x " +
               std::to_string(hps.H) + ", mode " + std::to_string(shot.hud.mode) + "</h3>\n";
        // The viewBox is in the HUD's own pixels, so the recorded coordinates are used unchanged
        // and the browser scales the drawing to 640 wide. The font size follows the height: 1000
        // pixels give 18.2.
        out += "<svg class=\"hud\" xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" "
               "viewBox=\"0 0 " +
               std::to_string(hps.W) + " " + std::to_string(hps.H) +
               "\" font-family=\"monospace\" font-size=\"" + formatted("%.1f", hps.H * 0.0182) +
               "\">\n";
        std::string listing;
        for (const standin::HudText &t : shot.hud.texts) {
            // The hanging baseline makes y the top of the text instead of its foot. Host text gets
            // one fixed green whatever colour it carries.
            out += "<text x=\"" + std::to_string(t.x) + "\" y=\"" + std::to_string(t.y) +
                   "\" dominant-baseline=\"hanging\" fill=\"" +
                   (t.host ? std::string("#3c9a3c") : colour(t.colour)) + "\">" + htmlText(t.text) +
                   "</text>\n";
            // The listing collects raw text and is escaped once as a whole below; escaping here
            // too would show the entities to the reader.
            listing += "(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ") " +
                       (t.host ? "host: " : "") + t.text + "\n";
        }
        out += "</svg>\n<pre>" + htmlText(listing) + "</pre>\n";
    }
    return out;
}

std::string pictures(const Record &record)
{
    if (record.pictures.empty()) {
        // An empty note means that no moment worth drawing came up. Otherwise the note gives the
        // reason, and the full stop is added here.
        return record.picture_note.empty()
                   ? "<p>No drawings: the run reached none of the hold, the release and the "
                     "capture.</p>\n"
                   : "<p>No drawings: " + htmlText(record.picture_note) + ".</p>\n";
    }
    std::string out;
    for (const Picture &p : record.pictures) {
        const std::string label = p.tower.empty() ? p.label : p.tower + ": " + p.label;
        // The image travels inside the page, so no second file is needed. The script in kCheck
        // finds these images by the class name picture.
        out += "<figure><img class=\"picture\" alt=\"the tower at " + htmlText(label) +
               "\" src=\"data:image/png;base64," + base64(p.png) + "\"><figcaption>" +
               htmlText(label) + " at " + formatted("%.2f", p.t) + " s</figcaption></figure>\n";
    }
    return out;
}

std::string hostWarnings(const std::vector<std::string> &warnings)
{
    // The heading is part of this function's result, so a run without warnings shows no empty
    // section.
    if (warnings.empty()) {
        return std::string();
    }
    std::string text;
    for (const std::string &w : warnings) {
        text += w + "\n";
    }
    return "<h2>What the host could not do</h2>\n<pre class=\"warnings\">" + htmlText(text) +
           "</pre>\n";
}

} // namespace

// The style and script go in unescaped, since they are fixed text that must reach the browser as
// code. The script waits for the page's load event, by which time the embedded pictures can be
// measured.
std::string reportHtml(const ReportInput &in)
{
    std::string summary;
    for (const std::string &line : in.summary) {
        summary += line + "\n";
    }
    return std::string("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<title>vardon-sim report</title><style>") +
           kStyle + "</style></head>\n<body>\n<h1>vardon-sim: " + htmlText(in.info.scenario) +
           "</h1>\n<pre>" + htmlText(summary) + "</pre>\n" + hostWarnings(in.record.host_warnings) +
           "<h2>Over time</h2>\n" + plots(in) + "<h2>Events</h2>\n" + eventTable(in.events) +
           "<h2>HUD</h2>\n" + hudShots(in.record.huds) + "<h2>The tower</h2>\n" +
           pictures(in.record) + "<script>" + kCheck + "</script>\n</body></html>\n";
}

bool writeReport(const std::string &dir, const ReportInput &in, std::string &error)
{
    std::error_code ec;
    // With ec the call reports failure without throwing. The value is not read: a directory that
    // could not be made is left for open() to report.
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / "index.html").string();
    OutputFile file;
    if (!file.open(path, "the report", error)) {
        return false;
    }
    // The page is built only once the file is open, so a bad path costs no rendering.
    const std::string html = reportHtml(in);
    std::fwrite(html.data(), 1, html.size(), file.get());
    // The result of close() decides whether the report counts as written.
    return file.close(error);
}

} // namespace sim

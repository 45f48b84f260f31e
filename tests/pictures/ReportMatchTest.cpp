// The runner's report draws the tower from its mesh with our own rasteriser; laid over the
// simulator's own pictures of the same flight, at the same moments and from the same camera,
// the tower's silhouette must cover the same pixels.
#include "Picture.h"
#include "TestFolder.h"
#include "run/Runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace
{

using pictures::Rgb;
using pictures::Shot;

// The report's drawing of each moment, and the simulator's picture taken just after it.
struct Moment {
    const char *label;
    const char *shot;
};
const Moment kMoments[] = {{"held", "01-mount"}, {"released", "06-release"}};

// How much of the two silhouettes together both cover at the least (intersection over union).
// What stays apart: the launcher, a box in the report (its columns are left out), and the
// thinnest members of the lattice, drawn a pixel wider or narrower (measured: 0.86 to 0.88).
const double kLeastOverlap = 0.8;
// Columns left out either side of the launcher's axis, pixels: the report's box is this wide.
const int kLauncherHalfWidth_px = 20;
// A pixel of the report belongs to the tower when it differs from the sky of its row by more
// than this in a channel; one of the simulator's, when it is brighter than its row's sky by
// more than this (0..255).
const int kReportApart = 30, kSimulatorApart = 25;

TEST(ReportPictures, TheReportDrawsTheTowerAsTheSimulatorDoes)
{
    const pictures::Flight day = pictures::readFlight(PICTURES_DAY);
    ASSERT_TRUE(day.error.empty()) << day.error;
    test_support::TestFolder scratch("report-match");
    sim::Options o;
    o.root = PICTURES_STANDIN_ROOT;
    o.scenario = day.folder + "/scenario.scn";
    o.script = PICTURES_DAY_PILOT;
    o.quiet = true;
    o.progress = false;
    o.report = scratch.path("report");
    const sim::RunResult run = sim::runSimulation(o, stdout, stderr);
    ASSERT_EQ(run.status, 0) << run.error;

    for (const Moment &m : kMoments) {
        const sim::Picture *drawn = nullptr;
        for (const sim::Picture &p : run.record.pictures) {
            drawn = p.label == m.label ? &p : drawn;
        }
        ASSERT_NE(drawn, nullptr) << "the report has no drawing at " << m.label;
        const pictures::Image ours = pictures::decodePng(drawn->png);
        const Shot *real = day.shot(m.shot);
        ASSERT_NE(real, nullptr) << m.shot;
        ASSERT_EQ(ours.width, real->image.width) << m.label;
        ASSERT_EQ(ours.height, real->image.height) << m.label;
        double lx = 0, ly = 0;
        ASSERT_TRUE(real->project({0, 100, 0}, lx, ly));
        // Rows where both show sky behind the tower: the simulator's dark above its horizon's
        // glow, the report's blue above its ground.
        long both = 0, either = 0;
        for (int y = 0; y < ours.height; ++y) {
            const Rgb sky = ours.at(1, y), dark = real->image.at(1, y);
            if (pictures::brightness(dark) > 20 || sky.b <= sky.g) {
                break;
            }
            for (int x = 0; x < ours.width; ++x) {
                if (std::abs(x - lx) <= kLauncherHalfWidth_px) {
                    continue;
                }
                const Rgb a = ours.at(x, y);
                const bool inOurs = std::abs(a.r - sky.r) > kReportApart ||
                                    std::abs(a.g - sky.g) > kReportApart ||
                                    std::abs(a.b - sky.b) > kReportApart;
                const bool inReal = pictures::brightness(real->image.at(x, y)) >
                                    pictures::brightness(dark) + kSimulatorApart;
                both += inOurs && inReal;
                either += inOurs || inReal;
            }
        }
        ASSERT_GT(either, 1000) << m.label << ": no tower against the sky";
        EXPECT_GE(static_cast<double>(both) / either, kLeastOverlap)
            << m.label << ": " << both << " pixels in both of " << either;
    }
}

} // namespace

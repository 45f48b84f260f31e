// What a pilot sees of the tower in the simulator's own renderer: the pictures of the launch
// and catch by day and of the default flight by night, as scripts/pictures.sh took them in
// the simulator core, each fact measured from their pixels where the tower's frame says it
// must show.
#include "Picture.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

namespace
{

using pictures::Flight;
using pictures::Rgb;
using pictures::Shot;
using pictures::Vec;

const Flight &dayFlight()
{
    static const Flight f = pictures::readFlight(PICTURES_DAY);
    return f;
}
const Flight &nightFlight()
{
    static const Flight f = pictures::readFlight(PICTURES_NIGHT);
    return f;
}

// Corners of the lattice in plan (x, z), m: its four top corners carry the beacons.
const double kCorner_m[4][2] = {
    {-9.925, -28.673}, {-0.051, -18.766}, {9.915, -28.739}, {0, -38.656}};
const double kTop_m = 145.8;
// The vertical axis the arms turn about (x, z), m.
const double kPivot_m[2] = {-0.024, -16.357};

// How far a drawn edge may lie from where the tower's frame puts it, pixels.
const double kEdgeTolerance_px = 4;
// Above this brightness over the sky of its row a pixel is part of something, 0..255.
const int kSolidAboveSky = 25;
// Where the sky is dark enough to tell the tower from it (the horizon glows), 0..255.
const int kDarkSky = 20;

Vec corner(int i, double y)
{
    return {kCorner_m[i][0], y, kCorner_m[i][1]};
}

bool solid(const Shot &s, int x, int y)
{
    return pictures::brightness(s.image.at(x, y)) >
           pictures::brightness(s.image.at(1, y)) + kSolidAboveSky;
}

TEST(TowerPictures, TheLatticeStandsWhereTheTowersFrameDrawsIt)
{
    ASSERT_SHOT(dayFlight(), "01-mount", shot);
    int measured = 0;
    for (double h : {60.0, 110.0, 120.0, 130.0}) {
        double left = 1e9, right = -1e9, row = 0;
        for (int i = 0; i < 4; ++i) {
            double x = 0, y = 0;
            ASSERT_TRUE(shot->project(corner(i, h), x, y));
            left = std::min(left, x), right = std::max(right, x), row += y / 4;
        }
        const int r = static_cast<int>(std::lround(row));
        if (pictures::brightness(shot->image.at(1, r)) > kDarkSky) {
            continue; // against the horizon's glow
        }
        ++measured;
        const int margin = 20;
        int first = -1, last = -1;
        for (int x = static_cast<int>(left) - margin; x <= static_cast<int>(right) + margin; ++x) {
            if (solid(*shot, x, r)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "nothing drawn at the lattice's height " << h << " m (row " << r
                            << ")";
        EXPECT_NEAR(first, left, kEdgeTolerance_px) << "left edge at the height " << h << " m";
        EXPECT_NEAR(last, right, kEdgeTolerance_px) << "right edge at the height " << h << " m";
    }
    EXPECT_GE(measured, 3) << "the lattice is against the sky at too few heights";

    // The top: the highest row drawn over the lattice's middle, and where its corners lie.
    double top = 1e9, mid = 0;
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        ASSERT_TRUE(shot->project(corner(i, kTop_m), x, y));
        top = std::min(top, y), mid += x / 4;
    }
    int drawn = -1;
    for (int y = 0; y < shot->image.height && drawn < 0; ++y) {
        drawn = solid(*shot, static_cast<int>(mid), y) ? y : -1;
    }
    EXPECT_NEAR(drawn, top, kEdgeTolerance_px) << "the top of the lattice";
}

// Half the gap between the two arms, m: the arm nearest the line from the pivot to the catch
// point on either side, measured across that line halfway out, at the catch point's height;
// negative when an arm lies across the line.
double armsHalfGap(const Flight &flight, const Shot &shot)
{
    const double t = shot.t;
    const Vec c = {flight.timeline("catch_x", t), flight.timeline("catch_y", t),
                   flight.timeline("catch_z", t)};
    const double dx = c.x - kPivot_m[0], dz = c.z - kPivot_m[1];
    const double len = std::hypot(dx, dz);
    const Vec half = {kPivot_m[0] + dx / 2, c.y, kPivot_m[1] + dz / 2};
    const double across_x = -dz / len, across_z = dx / len;
    const double reach_m = 15, step_m = 0.25;
    double nearest[2] = {1e9, 1e9};
    for (double q = -reach_m; q <= reach_m; q += step_m) {
        double x = 0, y = 0;
        if (!shot.project({half.x + q * across_x, half.y, half.z + q * across_z}, x, y)) {
            continue;
        }
        if (pictures::brightness(shot.image.at(static_cast<int>(x), static_cast<int>(y))) >
            kSolidAboveSky) {
            if (std::fabs(q) < step_m) {
                return -1;
            }
            double &n = nearest[q < 0 ? 0 : 1];
            n = std::min(n, std::fabs(q));
        }
    }
    return std::max(nearest[0], nearest[1]);
}

TEST(TowerPictures, TheArmsStandOpenBeforeTheCaptureAndClosedAfterIt)
{
    ASSERT_SHOT(dayFlight(), "10-returner-near-arms", before);
    ASSERT_SHOT(dayFlight(), "13-after-capture", after);
    ASSERT_FALSE(std::isnan(dayFlight().timeline("catch_x", before->t))) << "no catch point then";
    // Open, the arms stand about 12 m either side of the line halfway out; closed, about 4 m
    // (measured), with nothing between them.
    const double open = armsHalfGap(dayFlight(), *before),
                 closed = armsHalfGap(dayFlight(), *after);
    EXPECT_GT(open, 8) << "the arms before the capture";
    EXPECT_LT(open, 15);
    EXPECT_GT(closed, 1) << "the arms after the capture";
    EXPECT_LT(closed, 6);
}

// The share of a picture that the cloud covers: near-white pixels.
double cloud(const Shot &s)
{
    const int kWhite = 200;
    return pictures::share(s.image, 0, 0, s.image.width, s.image.height, [&](Rgb c) {
        return std::min({c.r, c.g, c.b}) > kWhite;
    });
}

TEST(TowerPictures, ACloudFillsTheBaseWhileTheLauncherIsHeldAndNoneBeforeVenting)
{
    for (const Flight *flight : {&dayFlight(), &nightFlight()}) {
        ASSERT_SHOT(*flight, "02-mount-base", before);
        ASSERT_SHOT(*flight, "04-plume-held-base", held);
        EXPECT_LT(cloud(*before), 0.02) << flight->folder << ": before venting";
        EXPECT_GT(cloud(*held), 0.4) << flight->folder << ": with the plume lit, still held";
    }
}

TEST(TowerPictures, TheCaughtVesselHangsOnTheArmsAfterTheCapture)
{
    ASSERT_SHOT(dayFlight(), "10-returner-near-arms-side", before);
    ASSERT_SHOT(dayFlight(), "15-after-capture-side", after);
    // Seen from the side against the sky, over the catch point: how far above it the highest
    // thing drawn stands, m. Caught, the vessel hangs on the arms with its nose this far above
    // them (measured: 10 m); coming down, it stands higher, past the top of the picture.
    const auto topAbove = [&](const Shot &s) {
        const double t = s.t;
        const Vec c = {dayFlight().timeline("catch_x", t), dayFlight().timeline("catch_y", t),
                       dayFlight().timeline("catch_z", t)};
        double x = 0, y0 = 0, x1 = 0, y1 = 0;
        EXPECT_TRUE(s.project(c, x, y0));
        EXPECT_TRUE(s.project({c.x, c.y + 1, c.z}, x1, y1));
        const int band_px = 12;
        for (int y = 0; y < y0; ++y) {
            for (int dx = -band_px; dx <= band_px; ++dx) {
                if (solid(s, static_cast<int>(x) + dx, y)) {
                    return y == 0 ? 1e9 : (y0 - y) / (y0 - y1);
                }
            }
        }
        return 0.0;
    };
    EXPECT_GT(topAbove(*before), 15) << "the vessel before the capture";
    const double caught = topAbove(*after);
    EXPECT_GT(caught, 4) << "the vessel after the capture";
    EXPECT_LT(caught, 15) << "the vessel after the capture";
}

// The pad around the tower's base: points of the ground on a grid, m.
std::vector<Vec> pad()
{
    std::vector<Vec> points;
    const double ground_y = -0.4, half = 40, step = 10;
    for (double x = -half; x <= half; x += step) {
        for (double z = -half; z <= half; z += step) {
            points.push_back({x, ground_y, z});
        }
    }
    return points;
}

TEST(TowerPictures, AtNightTheFloodlightsLightThePadAndWithTheLightsOffItIsDark)
{
    ASSERT_SHOT(nightFlight(), "01-mount", lit);
    ASSERT_SHOT(nightFlight(), "09-lights-off", off);
    // Measured: 30 lit, 0 to 3 with the lights off (0..255).
    const double on = pictures::meanBrightness(*lit, pad()),
                 dark = pictures::meanBrightness(*off, pad());
    EXPECT_GT(on, 15) << "the pad with the floodlights on";
    EXPECT_LT(dark, 6) << "the pad with the lights off";
}

TEST(TowerPictures, AtNightRedBeaconsFlashOnTheTopCornersAndNotWithTheLightsOff)
{
    ASSERT_SHOT(nightFlight(), "08-beacon-flash", flash);
    ASSERT_SHOT(nightFlight(), "09-lights-off", off);
    // The redness of a flash at each corner beyond that of the lamp's housing with the lights
    // off (measured: 275 for the corner behind the tower, 900 to 1500 for the others).
    const int kAround_px = 6;
    long sum = 0;
    for (int i = 0; i < 4; ++i) {
        double x = 0, y = 0;
        ASSERT_TRUE(flash->project(corner(i, kTop_m), x, y));
        const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
        const long more = pictures::redness(flash->image, cx, cy, kAround_px) -
                          pictures::redness(off->image, cx, cy, kAround_px);
        EXPECT_GT(more, 150) << "beacon " << i << " at " << cx << " " << cy;
        sum += more;
    }
    EXPECT_GT(sum, 2500) << "the four beacons together";
}

TEST(TowerPictures, TheManualShowsThePicturesTheSimulatorDrew)
{
    const std::string manual = test_support::readBytes(PICTURES_MANUAL);
    const std::regex picture(R"(!\[[^\]]*\]\((images/simulator/[^)]+)\))");
    int shown = 0;
    for (auto it = std::sregex_iterator(manual.begin(), manual.end(), picture);
         it != std::sregex_iterator(); ++it) {
        ++shown;
        const std::string file = std::string(PICTURES_DOC) + "/" + (*it)[1].str();
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_GT(pictures::decodePng(test_support::readBytes(file)).width, 0) << file;
    }
    EXPECT_GE(shown, 2) << "the manual shows the tower by day and by night";
}

} // namespace

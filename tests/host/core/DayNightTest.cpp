// Day and night at a landed vessel follow its longitude and the date.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// The sun's height in a landed vessel's frame (+y is up for a vessel standing level).
double sunHeight(standin::Sim &sim, OBJHANDLE h)
{
    VECTOR3 sun;
    sim.vesselInterface(h)->Global2Local(_V(0, 0, 0), sun);
    return sun.y / len(sun);
}

OBJHANDLE standAt(standin::Sim &sim, double lng, double lat)
{
    standin::VesselStart s;
    s.longitude_deg = lng;
    s.latitude_deg = lat;
    return sim.createVessel("Stand", "Block", s);
}

struct SunCase {
    const char *name;
    double lng, mjd;
    bool day;
};
void PrintTo(const SunCase &c, std::ostream *os)
{
    *os << c.name;
}

class SunAtDate : public ::testing::TestWithParam<SunCase>
{
};

TEST_P(SunAtDate, DayComesAtTheLongitudeWhereItIsNoon)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    sim.setMJD(GetParam().mjd);
    const OBJHANDLE h = standAt(sim, GetParam().lng, 10);
    const double height = sunHeight(sim, h);
    EXPECT_EQ(height > 0, GetParam().day) << "sun height " << height;
    EXPECT_GT(std::fabs(height), 0.5);
}

// Noon at longitude 0 at MJD 51544.5; the sun moves west by 90 deg in six hours.
INSTANTIATE_TEST_SUITE_P(Noon, SunAtDate,
                         ::testing::Values(SunCase{"NoonAtZero", 0, 51544.5, true},
                                           SunCase{"MidnightOpposite", 180, 51544.5, false},
                                           SunCase{"NoonWestLater", -90, 51544.75, true},
                                           SunCase{"MidnightEastLater", 90, 51544.75, false}),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(DayNight, ALandedVesselSeesOneSunriseAndOneSunsetADay)
{
    SimFolder folder;
    standin::Sim sim(folder.root());
    sim.setMJD(51544.5);
    const OBJHANDLE h = standAt(sim, -80.6, 28.6);
    standin::VesselInfo before, after;
    standin::vesselInfo(sim, h, before);
    constexpr double kStep = 600, kDay = 86400;
    int rises = 0, sets = 0;
    double last = sunHeight(sim, h);
    for (double t = 0; t < kDay; t += kStep) {
        sim.step(kStep);
        const double now = sunHeight(sim, h);
        rises += last <= 0 && now > 0;
        sets += last > 0 && now <= 0;
        last = now;
    }
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(sets, 1);
    // It turned with the planet and stayed where it stands.
    standin::vesselInfo(sim, h, after);
    EXPECT_TRUE(after.landed);
    EXPECT_NEAR(after.longitude_deg, before.longitude_deg, 1e-9);
    EXPECT_NEAR(after.latitude_deg, before.latitude_deg, 1e-9);
    EXPECT_NEAR(after.altitude_m, before.altitude_m, 1e-6);
}
} // namespace

// Venting with its puffs, and the night lights.
#include "OperationsWorld.h"
#include "standin/Visuals.h"

#include <cstdio>
#include <vector>

namespace vardon_test
{
namespace
{
// The tower's streams in the order it adds them: three vents, two puffs, two plume streams.
constexpr size_t first_vent_stream = 0, vent_streams = 3;
constexpr size_t first_puff_stream = 3, puff_streams = 2;

class Venting : public OperationsTest
{
protected:
    void expectStreams(size_t first, size_t count, double level) const
    {
        const std::vector<standin::StreamInfo> s = standin::streams(*sim, tower_h);
        for (size_t i = first; i < first + count; ++i)
            EXPECT_EQ(s.at(i).level, level) << "stream " << i;
    }
};

TEST_F(Venting, SwitchTurnsItselfOffWithEmptyMount)
{
    ASSERT_EQ(tower().venting_off, 0);
    stepFor(0.1);
    EXPECT_EQ(tower().venting_off, 1);
    EXPECT_EQ(tower().vent_level, 0);
    // A launcher put on later vents only once the pilot switches venting on again.
    mountLauncher();
    stepFor(0.1);
    expectStreams(first_vent_stream, vent_streams, 0);
    standin::tapKey(*sim, OAPI_KEY_V);
    stepFor(0.1);
    expectStreams(first_vent_stream, vent_streams, 1);
}

struct WarpCase : NamedCase {
    double warp;
    bool vents;
};

class VentingUnderWarp : public Venting, public ::testing::WithParamInterface<WarpCase>
{
};

TEST_P(VentingUnderWarp, StopsOnlyAboveTen)
{
    mountLauncher();
    sim->setTimeAcceleration(GetParam().warp);
    stepFor(0.01);
    expectStreams(first_vent_stream, vent_streams, GetParam().vents ? 1 : 0);
    // The switch keeps its position either way.
    EXPECT_EQ(tower().venting_off, 0);
}

INSTANTIATE_TEST_SUITE_P(Ambient, VentingUnderWarp,
                         ::testing::Values(WarpCase{"real_time", 1, true},
                                           WarpCase{"warp_10", 10, true},
                                           WarpCase{"warp_10_5", 10.5, false},
                                           WarpCase{"warp_100", 100, false}),
                         CaseName());

// The host's random numbers are seeded: the test reads the draws the tower will get, then
// starts the sequence again for the tower, which draws once per step while the vents run.
class Puffs : public Venting
{
protected:
    static constexpr double dt = 0.5;
    static constexpr std::uint64_t seed = 12345;
    static constexpr double threshold = 0.99;

    void SetUp() override
    {
        Venting::SetUp();
        mountLauncher();
        sim->seed(seed);
        for (int i = 0; i < 20000; ++i)
            draws.push_back(oapiRand());
        sim->seed(seed);
    }
    // The first draw from index on that starts a puff.
    size_t nextStart(size_t from) const
    {
        size_t i = from;
        while (i < draws.size() && draws[i] <= threshold)
            ++i;
        EXPECT_LT(i, draws.size());
        return i;
    }
    std::vector<double> draws;
};

TEST_F(Puffs, StartOnlyOnADrawAboveTheThresholdAndLastPastSixSeconds)
{
    ASSERT_EQ(tower().puff_bias, 0);
    const size_t start = nextStart(0);
    for (size_t i = 0; i < start; ++i) {
        stepFor(dt);
        ASSERT_EQ(tower().puff_level, 0) << "step " << i << " draw " << draws[i];
    }
    stepFor(dt);
    EXPECT_EQ(tower().puff_level, 1);
    // The starting step does not age the puff; twelve half seconds make exactly six, which is
    // not past the end.
    EXPECT_EQ(tower().puff_timer, 0);
    stepFor(dt, 12);
    EXPECT_EQ(tower().puff_timer, 6.0);
    EXPECT_EQ(tower().puff_level, 1);
    expectStreams(first_puff_stream, puff_streams, 1);
    stepFor(dt);
    EXPECT_EQ(tower().puff_level, 0);
    EXPECT_EQ(tower().puff_timer, 0);
}

TEST_F(Puffs, InterruptedPuffKeepsItsAge)
{
    size_t used = nextStart(0) + 1;
    stepFor(dt, static_cast<int>(used));
    ASSERT_EQ(tower().puff_level, 1);
    stepFor(dt, 4);
    used += 4;
    ASSERT_EQ(tower().puff_timer, 2.0);
    // Above warp 10 the vents stop, and the puff with them; no number is drawn.
    sim->setTimeAcceleration(20);
    stepFor(dt);
    EXPECT_EQ(tower().puff_level, 0);
    EXPECT_EQ(tower().puff_timer, 2.0);
    sim->setTimeAcceleration(1);
    const size_t restart = nextStart(used);
    stepFor(dt, static_cast<int>(restart - used + 1));
    ASSERT_EQ(tower().puff_level, 1);
    // What is left of the six seconds: 4 s, passed in the ninth half second.
    stepFor(dt, 8);
    EXPECT_EQ(tower().puff_level, 1);
    stepFor(dt);
    EXPECT_EQ(tower().puff_level, 0);
}

struct LightCase : NamedCase {
    double mjd;
    int lights_off;
    bool lit;
};

constexpr double midnight_mjd = noon_mjd + 0.5;
constexpr double sunrise_mjd = noon_mjd - 0.25;

class NightLights : public TowerTest, public ::testing::WithParamInterface<LightCase>
{
protected:
    void expectLights(OBJHANDLE h, bool on) const
    {
        for (const standin::SpotLightInfo &l : standin::spotLights(*sim, h))
            EXPECT_EQ(l.active, on);
        for (const standin::BeaconInfo &b : standin::beacons(*sim, h))
            EXPECT_EQ(b.active, on);
    }
};

TEST_P(NightLights, FollowTheSunUnlessForcedOff)
{
    const LightCase &c = GetParam();
    char line[64];
    std::snprintf(line, sizeof line, "STTS 0 0 %d 0 0.0", c.lights_off);
    loadScenario({landedShip("Tower", "vardon", {line})}, c.mjd);
    OBJHANDLE h = sim->vesselByName("Tower");
    // A scenario never brings a value other than 0 or 1; set it where it would have.
    towerFor(h).lights_off = c.lights_off;
    stepFor(0.1, 2);
    expectLights(h, c.lit);
}

INSTANTIATE_TEST_SUITE_P(
    Ambient, NightLights,
    ::testing::Values(LightCase{"noon", noon_mjd, 0, false},
                      LightCase{"midnight", midnight_mjd, 0, true},
                      LightCase{"just_before_sunrise", sunrise_mjd - 0.01, 0, true},
                      LightCase{"just_after_sunrise", sunrise_mjd + 0.01, 0, false},
                      LightCase{"forced_off_by_day", noon_mjd, 1, false},
                      LightCase{"forced_off_by_night", midnight_mjd, 1, false},
                      LightCase{"other_value_keeps_them_dark", midnight_mjd, 2, false}),
    CaseName());

TEST_F(NightLights, OtherValueFreezesThemLit)
{
    loadScenario({landedShip("Tower", "vardon")}, midnight_mjd);
    OBJHANDLE h = sim->vesselByName("Tower");
    stepFor(0.1);
    expectLights(h, true);
    // Only a scenario brings such a value; set it where the scenario would have.
    towerFor(h).lights_off = 2;
    sim->setMJD(noon_mjd);
    stepFor(0.1, 2);
    expectLights(h, true);
}

} // namespace
} // namespace vardon_test

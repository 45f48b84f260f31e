// A landed vessel stands where its place says after every path that changes the place, even
// though the host keeps what it made of the place while the vessel stands still.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
constexpr double kStep = 0.1;

struct PlaceCase {
    const char *name;
    // Changes the place of the landed vessel h by one path; returns the vessel afterwards.
    std::function<OBJHANDLE(standin::Sim &, SimFolder &, OBJHANDLE h)> change;
};
void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

standin::VesselStart landedAt(double lng, double lat, double heading, double alt = 0)
{
    standin::VesselStart s;
    s.longitude_deg = lng;
    s.latitude_deg = lat;
    s.heading_deg = heading;
    s.altitude_m = alt;
    return s;
}

void parse(standin::Sim &sim, OBJHANDLE h, const char *text)
{
    char line[64];
    std::snprintf(line, sizeof line, "%s", text);
    sim.vesselInterface(h)->ParseScenarioLineEx(line, nullptr);
}

// The AROT line of a vessel standing upright, heading 0, at a place (degrees): its axes east,
// up and north in planet-fixed axes, as angles of the simulator's matrix.
std::string uprightArot(double lng_deg, double lat_deg)
{
    const double d = 3.14159265358979323846 / 180, l = lng_deg * d, b = lat_deg * d;
    const double m11 = -std::sin(l), m12 = std::cos(b) * std::cos(l),
                 m13 = -std::sin(b) * std::cos(l);
    const double m23 = std::cos(b), m33 = -std::sin(b) * std::sin(l);
    char line[128];
    std::snprintf(line, sizeof line, "AROT %.17g %.17g %.17g", std::atan2(m23, m33) / d,
                  -std::asin(m13) / d, std::atan2(m12, m11) / d);
    return line;
}

// Carried on a pad elsewhere, given longer legs, let go: it falls and lands by the pad.
OBJHANDLE relandElsewhere(standin::Sim &sim, SimFolder &, OBJHANDLE h)
{
    const OBJHANDLE pad = sim.createVessel("Pad", "Block", landedAt(30.01, -12.02, 0));
    VESSEL *p = sim.vesselInterface(pad), *v = sim.vesselInterface(h);
    EXPECT_TRUE(
        p->AttachChild(h, p->GetAttachmentHandle(false, 0), v->GetAttachmentHandle(true, 0)));
    sim.step(kStep);
    static const TOUCHDOWNVTX legs[3] = {{{{0, -3, 1}}, 1e6, 1e5, 1, 1},
                                         {{{-1, -3, -1}}, 1e6, 1e5, 1, 1},
                                         {{{1, -3, -1}}, 1e6, 1e5, 1, 1}};
    v->SetTouchdownPoints(legs, 3);
    EXPECT_TRUE(p->DetachChild(p->GetAttachmentHandle(false, 0)));
    // It comes down on its legs' springs and is landed once it has lain still for 5 s.
    sim.run(10, kStep);
    return h;
}

OBJHANDLE loadElsewhere(standin::Sim &sim, SimFolder &folder, OBJHANDLE)
{
    const std::string file = folder.write("Scenarios/Moved.scn", "BEGIN_SHIPS\n"
                                                                 "S:Block\n"
                                                                 "  STATUS Landed Earth\n"
                                                                 "  POS -44.5 51.25\n"
                                                                 "  HEADING 200\n"
                                                                 "  ALT 7\n"
                                                                 "END\n"
                                                                 "END_SHIPS\n");
    EXPECT_TRUE(sim.loadScenario(file));
    return sim.vesselByName("S");
}

class LandedPlace : public ::testing::TestWithParam<PlaceCase>
{
protected:
    SimFolder folder;
    standin::Sim sim{folder.root()};
};

TEST_P(LandedPlace, TheVesselStandsAtItsNewPlace)
{
    OBJHANDLE h = sim.createVessel("S", "Block", landedAt(30, -12, 10));
    sim.step(kStep); // pinned once at its first place
    standin::VesselInfo before;
    standin::vesselInfo(sim, h, before);

    h = GetParam().change(sim, folder, h);
    ASSERT_TRUE(h);
    sim.step(kStep);

    standin::VesselInfo now;
    standin::vesselInfo(sim, h, now);
    ASSERT_TRUE(now.landed);
    EXPECT_GT(std::fabs(now.longitude_deg - before.longitude_deg) +
                  std::fabs(now.latitude_deg - before.latitude_deg) +
                  std::fabs(now.altitude_m - before.altitude_m),
              1e-3)
        << "the case did not move the vessel";
    // A vessel made fresh at that place, never pinned before, stands where it should.
    const OBJHANDLE ref = sim.createVessel(
        "Ref", "Block",
        landedAt(now.longitude_deg, now.latitude_deg, now.heading_deg, now.altitude_m));
    VESSEL *v = sim.vesselInterface(h), *r = sim.vesselInterface(ref);
    VECTOR3 apart;
    v->GetRelativePos(ref, apart);
    EXPECT_LT(len(apart), 1e-6);
    for (VECTOR3 axis : {_V(1, 0, 0), _V(0, 1, 0), _V(0, 0, 1)}) {
        VECTOR3 a, b;
        v->Local2Global(axis, a);
        r->Local2Global(axis, b);
        EXPECT_VEC_NEAR(a, b, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LandedPlace,
    ::testing::Values(PlaceCase{"ScenarioLinesAtRunTime",
                                [](standin::Sim &sim, SimFolder &, OBJHANDLE h) {
                                    parse(sim, h, "POS 31.5 -11.25");
                                    parse(sim, h, "ALT 4");
                                    parse(sim, h, "HEADING 135");
                                    return h;
                                }},
                      PlaceCase{"HeightWithItsOrientation",
                                [](standin::Sim &sim, SimFolder &, OBJHANDLE h) {
                                    // ALT counts with an AROT only: this one is the
                                    // orientation the vessel has (upright, heading 0).
                                    parse(sim, h, uprightArot(30, -12).c_str());
                                    parse(sim, h, "ALT 0.5");
                                    return h;
                                }},
                      PlaceCase{"CarriedLetGoAndLanded", relandElsewhere},
                      PlaceCase{"ScenarioLoaded", loadElsewhere}),
    [](const auto &i) { return std::string(i.param.name); });

} // namespace

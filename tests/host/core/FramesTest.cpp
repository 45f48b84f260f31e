// Positions and directions between a vessel's frame, the global frame and the horizon.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <gtest/gtest.h>

namespace
{
constexpr double kRadius = 6.37101e6;

class Frames : public ::testing::Test
{
protected:
    SimFolder folder;
    standin::Sim sim{folder.root()};

    OBJHANDLE landed(const char *name, double heading)
    {
        standin::VesselStart s;
        s.longitude_deg = 30;
        s.latitude_deg = -12;
        s.heading_deg = heading;
        return sim.createVessel(name, "Block", s);
    }
    OBJHANDLE orbiting(const char *name, VECTOR3 rvel, VECTOR3 arot = _V(0, 0, 0))
    {
        standin::VesselStart s;
        s.landed = false;
        s.rpos = _V(kRadius + 4e5, 0, 0);
        s.rvel = rvel;
        s.arot = arot;
        return sim.createVessel(name, "Block", s);
    }
    VESSEL *v(OBJHANDLE h) { return sim.vesselInterface(h); }
    // A vessel-frame direction seen in global axes.
    VECTOR3 direction(OBJHANDLE h, VECTOR3 local)
    {
        VECTOR3 g, o;
        v(h)->Local2Global(local, g);
        v(h)->GetGlobalPos(o);
        return sub(g, o);
    }
};

TEST_F(Frames, LocalAndGlobalRoundTrip)
{
    const OBJHANDLE hs[] = {landed("L", 33), orbiting("F", _V(0, 0, 7000), _V(0.3, -1.1, 2.0))};
    const VECTOR3 points[] = {_V(0, 0, 0), _V(1, 2, 3), _V(-250, 40, 1e4)};
    for (OBJHANDLE h : hs)
        for (const VECTOR3 &p : points) {
            VECTOR3 g, back;
            v(h)->Local2Global(p, g);
            v(h)->Global2Local(g, back);
            EXPECT_VEC_NEAR(back, p, 1e-3); // global coordinates are of order 1e11 m
            EXPECT_NEAR(len(direction(h, p)), len(p), 1e-3);
        }
}

TEST_F(Frames, ArotAnglesBuildTheSimulatorsMatrix)
{
    // The simulator's matrix of angles (x, y, z) has rows (cy cz, cy sz, -sy),
    // (sx sy cz - cx sz, sx sy sz + cx cz, sx cy), (cx sy cz + sx sz, cx sy sz - sx cz, cx cy):
    // its columns are where the vessel's axes point.
    const double x = 0.3, y = -0.5, z = 1.1;
    const double sx = std::sin(x), cx = std::cos(x), sy = std::sin(y), cy = std::cos(y),
                 sz = std::sin(z), cz = std::cos(z);
    const OBJHANDLE h = orbiting("A", _V(0, 0, 0), _V(x, y, z));
    EXPECT_VEC_NEAR(direction(h, _V(1, 0, 0)),
                    _V(cy * cz, sx * sy * cz - cx * sz, cx * sy * cz + sx * sz), 1e-4);
    EXPECT_VEC_NEAR(direction(h, _V(0, 1, 0)),
                    _V(cy * sz, sx * sy * sz + cx * cz, cx * sy * sz - sx * cz), 1e-4);
    EXPECT_VEC_NEAR(direction(h, _V(0, 0, 1)), _V(-sy, sx * cy, cx * cy), 1e-4);
    // So AROT (0, 90 deg, 0) turns +z toward -x, and (0, 0, 90 deg) +x toward -y.
    EXPECT_VEC_NEAR(direction(orbiting("Y", _V(0, 0, 0), _V(0, kPi / 2, 0)), _V(0, 0, 1)),
                    _V(-1, 0, 0), 1e-4);
    EXPECT_VEC_NEAR(direction(orbiting("Z", _V(0, 0, 0), _V(0, 0, kPi / 2)), _V(1, 0, 0)),
                    _V(0, -1, 0), 1e-4);
}

TEST_F(Frames, ThePlanetTurnsAsEarthsConfigSays)
{
    // Earth.cfg: Obliquity, SidRotPeriod, SidRotOffset, LAN 0 at LAN_MJD 51544.5 and the
    // precession period (days). The axis leans by the obliquity from +y, its node turning
    // with the precession; the prime meridian turns about it from the offset.
    const double e = 0.4090928023, period_s = 86164.10132, offset = 4.88948754;
    const double precession_d = -9413040.4, epoch = 51544.5;
    for (double mjd : {51544.5, 60676.93, 80000.25}) {
        SCOPED_TRACE(mjd);
        sim.setMJD(mjd);
        const double node = 2 * kPi / precession_d * (mjd - epoch);
        const double turns = std::fmod((mjd - epoch) * 86400 / period_s, 1.0);
        const double phi = offset + 2 * kPi * turns - node * std::cos(e);
        const VECTOR3 axis =
            _V(-std::sin(node) * std::sin(e), std::cos(e), std::cos(node) * std::sin(e));
        // The equator's direction of longitude 0 before the turn, then turned about the axis.
        const VECTOR3 at0 = _V(std::cos(node), 0, std::sin(node));
        const VECTOR3 at90 =
            _V(-std::sin(node) * std::cos(e), -std::sin(e), std::cos(node) * std::cos(e));
        const VECTOR3 meridian = _V(std::cos(phi) * at0.x + std::sin(phi) * at90.x,
                                    std::cos(phi) * at0.y + std::sin(phi) * at90.y,
                                    std::cos(phi) * at0.z + std::sin(phi) * at90.z);
        const struct {
            const char *name;
            double lat;
            VECTOR3 up;
        } places[] = {{"pole", 90, axis}, {"prime meridian", 0, meridian}};
        for (const auto &p : places) {
            standin::VesselStart s;
            s.longitude_deg = 0;
            s.latitude_deg = p.lat;
            const OBJHANDLE h =
                sim.createVessel(std::string(p.name) + std::to_string(mjd), "Block", s);
            VECTOR3 r;
            v(h)->GetRelativePos(sim.planet(), r);
            SCOPED_TRACE(p.name);
            EXPECT_VEC_NEAR(_V(r.x / len(r), r.y / len(r), r.z / len(r)), p.up, 1e-9);
        }
    }
}

TEST_F(Frames, HeadingTurnsTheNoseFromNorthTowardEast)
{
    // A vessel of heading 0 stands in horizon axes: x east, y up, z north.
    const OBJHANDLE north = landed("N", 0), east = landed("E", 90);
    VECTOR3 nose_global, nose_in_horizon, o;
    v(east)->Local2Global(_V(0, 0, 1000), nose_global);
    v(east)->GetGlobalPos(o);
    VECTOR3 origin;
    v(north)->Global2Local(o, origin);
    v(north)->Global2Local(nose_global, nose_in_horizon);
    EXPECT_VEC_NEAR(sub(nose_in_horizon, origin), _V(1000, 0, 0), 1e-2);
}

TEST_F(Frames, RelativePositionsAndGravityReference)
{
    const OBJHANDLE a = landed("A", 0);
    VECTOR3 from_planet, from_sun, global;
    v(a)->GetRelativePos(sim.planet(), from_planet);
    v(a)->GetRelativePos(sim.sun(), from_sun);
    v(a)->GetGlobalPos(global);
    EXPECT_NEAR(len(from_planet), kRadius + onDefaultFeet(100), 1e-3); // on its default feet
    EXPECT_VEC_NEAR(from_sun, global, 1e-6);
    EXPECT_EQ(v(a)->GetGravityRef(), sim.planet());
    EXPECT_DOUBLE_EQ(oapiGetMass(sim.planet()), 5.973698968e24);
}

struct AirCase {
    const char *name;
    VECTOR3 over_surface; // velocity over the ground at a point on global +x: up, north, east
    VECTOR3 horizon;      // expected: x east, y up, z north
};
void PrintTo(const AirCase &c, std::ostream *os)
{
    *os << c.name;
}

class Airspeed : public Frames, public ::testing::WithParamInterface<AirCase>
{
};

TEST_P(Airspeed, HorizonAxesAreEastUpNorth)
{
    // At the epoch the planet's axis leans from the ecliptic zenith (+y) toward +z by the
    // obliquity: over the equator on the global +x axis, up is +x, north the axis and east
    // (0, -sin e, cos e).
    const double spin = 2 * kPi / 86164.10132, e = 0.4090928023;
    const VECTOR3 east = _V(0, -std::sin(e), std::cos(e)), north = _V(0, std::cos(e), std::sin(e));
    const double ground_speed = spin * (kRadius + 4e5);
    const VECTOR3 ground = _V(0, east.y * ground_speed, east.z * ground_speed);
    const VECTOR3 h_ = GetParam().over_surface;
    const VECTOR3 g = _V(h_.x, east.y * h_.z + north.y * h_.y, east.z * h_.z + north.z * h_.y);
    const OBJHANDLE h = orbiting("F", _V(ground.x + g.x, ground.y + g.y, ground.z + g.z));
    VECTOR3 a;
    ASSERT_TRUE(v(h)->GetAirspeedVector(FRAME_HORIZON, a));
    EXPECT_VEC_NEAR(a, GetParam().horizon, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Directions, Airspeed,
                         ::testing::Values(AirCase{"East", _V(0, 0, 100), _V(100, 0, 0)},
                                           AirCase{"Up", _V(50, 0, 0), _V(0, 50, 0)},
                                           AirCase{"South", _V(0, -20, 0), _V(0, 0, -20)}),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(Frames, ALandedVesselHasNoAirspeedAndAnUnknownFrameIsRefused)
{
    const OBJHANDLE h = landed("L", 10);
    for (REFFRAME f : {FRAME_GLOBAL, FRAME_LOCAL, FRAME_REFLOCAL, FRAME_HORIZON}) {
        VECTOR3 a = _V(9, 9, 9);
        EXPECT_TRUE(v(h)->GetAirspeedVector(f, a));
        EXPECT_VEC_NEAR(a, _V(0, 0, 0), 0);
    }
    VECTOR3 a = _V(9, 9, 9);
    EXPECT_FALSE(v(h)->GetAirspeedVector(REFFRAME(7), a));
    EXPECT_VEC_NEAR(a, _V(0, 0, 0), 0);
}
} // namespace

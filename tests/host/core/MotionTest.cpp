// Free vessels under gravity and their engine; landed vessels stay put until they lift off.
#include "Orbitersdk.h"
#include "SimFolder.h"
#include "TestMath.h"
#include "standin/Sim.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace
{
constexpr double kRadius = 6.37101e6;
constexpr double kGM = 6.67259e-11 * 5.973698968e24;
// kIsp acts as an exhaust speed in m/s, so full thrust burns kThrust / kIsp = 15 kg each second.
constexpr double kThrust = 30000, kIsp = 2000, kEmpty = 1000, kFuel = 500; // Rocket.cfg

class Motion : public ::testing::Test
{
protected:
    SimFolder folder;
    standin::Sim sim{folder.root()};

    // Starts the vessel on the planet's +x axis, r metres from its centre, with rvel relative to
    // the planet; a zero rvel makes it a plain drop. The class name doubles as the vessel name.
    OBJHANDLE orbiting(const char *cls, double r, VECTOR3 rvel)
    {
        standin::VesselStart s;
        s.landed = false;
        s.rpos = _V(r, 0, 0);
        s.rvel = rvel;
        return sim.createVessel(cls, cls, s);
    }
    double distance(OBJHANDLE h)
    {
        VECTOR3 p;
        sim.vesselInterface(h)->GetRelativePos(sim.planet(), p);
        return len(p);
    }
};

TEST_F(Motion, AFreeVesselFallsAtTheLocalGravity)
{
    const double r = kRadius + 4e5;
    const OBJHANDLE h = orbiting("Block", r, _V(0, 0, 0));
    constexpr double kT = 10;
    sim.run(kT, 0.1);
    // Gravity is taken as constant at about 8.70 m/s², giving a drop of some 435 m. Its growth on
    // the way down adds about 9 mm, just inside the tolerance, and that error rises with the
    // fourth power of kT.
    EXPECT_NEAR(r - distance(h), 0.5 * kGM / (r * r) * kT * kT, 0.01);
}

TEST_F(Motion, ACircularOrbitKeepsItsRadius)
{
    const double r = kRadius + 4e5;
    const OBJHANDLE h = orbiting("Block", r, _V(0, 0, std::sqrt(kGM / r)));
    const double period = 2 * kPi * std::sqrt(r * r * r / kGM);
    for (double t = 0; t < period; t += 60) {
        sim.run(60, 1);
        // Checking every minute catches a radius that strays and comes back within one turn. The
        // time printed is the start of the minute just run.
        ASSERT_NEAR(distance(h), r, 50) << "at " << t << " s";
    }
}

TEST_F(Motion, TheMainEngineThrustsAlongZAndBurnsItsPropellant)
{
    const OBJHANDLE h = orbiting("Rocket", kRadius + 4e5, _V(0, 0, 7600));
    VESSEL *v = sim.vesselInterface(h);
    // Filled with ones so that the check below proves a refused call still zeroes the vector.
    VECTOR3 t = _V(1, 1, 1);
    EXPECT_FALSE(v->GetThrustVector(t)); // no force evaluated yet
    EXPECT_VEC_NEAR(t, _V(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(v->GetMass(), kEmpty + kFuel);

    sim.setThrottle(h, 1);
    sim.step(1);
    ASSERT_TRUE(v->GetThrustVector(t));
    EXPECT_VEC_NEAR(t, _V(0, 0, kThrust), 1e-9);
    EXPECT_NEAR(v->GetMass(), kEmpty + kFuel - kThrust / kIsp, 1e-9);

    // After the first second 485 kg remain, needing 32.3 s; this runs about 33.3 s. The throttle
    // stays at 1, so the missing thrust afterwards comes from the empty tank.
    sim.run(kFuel / (kThrust / kIsp), 1); // burns dry
    EXPECT_FALSE(v->GetThrustVector(t));
    EXPECT_DOUBLE_EQ(v->GetMass(), kEmpty);

    sim.setThrottle(h, 0);
    EXPECT_DOUBLE_EQ(sim.throttle(h), 0);
}

TEST_F(Motion, AClassFilesTankKeysFeedItsEngine)
{
    // The simulator's keys for a class's tank: PropellantResource1 (size, then efficiency),
    // or the older MaxFuel when there is none; its engine gives no thrust without a tank.
    const struct {
        const char *name, *keys;
        // Burn is thrust / (Isp * efficiency): 30000 / 2000 = 15, and 30000 / (2000 * 0.5) = 30.
        // With both keys present the full mass is 1000 + 500, so MaxFuel is neither used nor
        // added.
        double mass_kg, burnt_per_s; // full mass, and what one second at full thrust burns
        bool thrusts;
    } cases[] = {
        {"resource", "PropellantResource1 = 500\n", 1500, 15, true},
        {"resource_with_efficiency", "PropellantResource1 = 500 0.5\n", 1500, 30, true},
        {"old_max_fuel", "MaxFuel = 400\n", 1400, 15, true},
        {"resource_before_max_fuel", "MaxFuel = 400\nPropellantResource1 = 500\n", 1500, 15, true},
        {"fuel_mass_is_no_key", "FuelMass = 500\n", 1000, 0, false},
        {"no_tank", "", 1000, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A class of its own for each case keeps one case's keys out of the next.
        const std::string cls = std::string("Tank_") + c.name;
        folder.write("Config/Vessels/" + cls + ".cfg",
                     std::string("Mass = 1000\nIsp = 2000\nMaxMainThrust = 30000\n") + c.keys);
        const OBJHANDLE h = orbiting(cls.c_str(), kRadius + 4e5, _V(0, 0, 7600));
        ASSERT_NE(h, nullptr);
        VESSEL *v = sim.vesselInterface(h);
        EXPECT_DOUBLE_EQ(v->GetMass(), c.mass_kg);
        sim.setThrottle(h, 1);
        sim.step(1);
        VECTOR3 t;
        EXPECT_EQ(v->GetThrustVector(t), c.thrusts);
        EXPECT_NEAR(v->GetMass(), c.mass_kg - c.burnt_per_s, 1e-9);
    }
}

TEST_F(Motion, ALandedVesselLiftsOffOnlyWhenItsThrustBeatsItsWeight)
{
    standin::VesselStart s;
    const OBJHANDLE h = sim.createVessel("R", "Rocket", s);
    // Lying on the ground its thrust is horizontal and lifts nothing.
    sim.setThrottle(h, 1);
    sim.run(5, 0.1);
    standin::VesselInfo info;
    standin::vesselInfo(sim, h, info);
    EXPECT_TRUE(info.landed);
    EXPECT_NEAR(info.altitude_m, onDefaultFeet(1500), 1e-6); // tank full: made by a call

    // Standing on a pad, nose up, it climbs.
    const OBJHANDLE pad = sim.createVessel("Pad", "Block", s);
    VESSEL *p = sim.vesselInterface(pad);
    VESSEL *r = sim.vesselInterface(h);
    ASSERT_TRUE(
        p->AttachChild(h, p->GetAttachmentHandle(false, 0), r->GetAttachmentHandle(true, 0)));
    sim.step(0.1);
    ASSERT_TRUE(p->DetachChild(p->GetAttachmentHandle(false, 0)));
    sim.run(10, 0.1);
    standin::vesselInfo(sim, h, info);
    EXPECT_FALSE(info.landed);
    EXPECT_GT(info.altitude_m, 100);
}

TEST_F(Motion, AnAttachedChildsEngineThrustsButDoesNotMoveIt)
{
    standin::VesselStart s;
    const OBJHANDLE pad = sim.createVessel("Pad", "Block", s);
    const OBJHANDLE h = sim.createVessel("R", "Rocket", s);
    VESSEL *p = sim.vesselInterface(pad), *r = sim.vesselInterface(h);
    ASSERT_TRUE(
        p->AttachChild(h, p->GetAttachmentHandle(false, 0), r->GetAttachmentHandle(true, 0)));
    sim.setThrottle(h, 1);
    sim.run(5, 0.1);
    VECTOR3 t, rocket_pos, rel;
    EXPECT_TRUE(r->GetThrustVector(t));
    EXPECT_NEAR(t.z, kThrust, 1e-9);
    // Pad point 1 m up, the rocket's point 5 m behind its origin: the rocket's origin 6 m up.
    r->GetGlobalPos(rocket_pos);
    p->Global2Local(rocket_pos, rel);
    EXPECT_VEC_NEAR(rel, _V(0, 6, 0), 1e-3);
    EXPECT_EQ(r->GetAttachmentStatus(r->GetAttachmentHandle(true, 0)), pad);
}

TEST_F(Motion, AFreeVesselTurnsAtTheRateItHasNow)
{
    const OBJHANDLE h = orbiting("Block", kRadius + 4e5, _V(0, 0, 7600));
    VESSEL *v = sim.vesselInterface(h);
    // A long lever: global coordinates are a planet's orbit large.
    constexpr double kLever = 1e6;
    const auto nose = [&] {
        VECTOR3 tip, origin;
        v->Local2Global(_V(0, 0, kLever), tip);
        v->GetGlobalPos(origin);
        const VECTOR3 d = sub(tip, origin);
        return _V(d.x / kLever, d.y / kLever, d.z / kLever);
    };
    const auto spin = [&](const char *line) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", line);
        v->ParseScenarioLineEx(text, nullptr);
    };
    // As the simulator turns it: a positive VROT about +y takes +z toward -x.
    spin("VROT 0 90 0");
    sim.run(1, 0.1);
    EXPECT_VEC_NEAR(nose(), _V(-1, 0, 0), 1e-6);
    spin("VROT 0 -45 0");
    sim.run(1, 0.1);
    EXPECT_VEC_NEAR(nose(), _V(-std::sqrt(0.5), 0, std::sqrt(0.5)), 1e-6);
}
} // namespace

#include "OperationsWorld.h"

#include <algorithm>
#include <cmath>

namespace vardon_test
{
namespace
{
constexpr double rad_per_deg = 3.14159265358979323846 / 180.0;

// The crane holds a lander by its hook at its own origin, hook pointing down.
const AttachmentPoint crane_hook = {false, {{0, 0, 0}}, {{0, -1, 0}}, {{0, 0, 1}}, "HOOK"};
// The lander hangs by its nose with its engine (+z) pointing up; its grapple point is
// 2 m below its origin.
const AttachmentPoint lander_hang = {true, {{0, 0, 0}}, {{0, 0, 1}}, {{0, 1, 0}}, "HANG"};
const AttachmentPoint lander_grapple = {true, {{0, 0, -2}}, {{0, 0, -1}}, {{0, 1, 0}}, "ARM"};
constexpr double grapple_below_origin_m = 2;
// Twice the lander's weight, N.
constexpr double lander_thrust_n = 2 * craft_mass_kg * 9.81;
// The lander's tank, part of its mass, kg: enough for any test's descent.
constexpr double lander_propellant_kg = 0.1 * craft_mass_kg;
// How hard the lander's autopilot corrects its sink rate, 1/s.
constexpr double steer_gain_per_s = 5;
} // namespace

VECTOR3 fromPivot(double bearing_deg, double reach_m, double y_m)
{
    const double b = bearing_deg * rad_per_deg;
    return _V(pivot_x_m + reach_m * std::sin(b), y_m, pivot_z_m + reach_m * std::cos(b));
}

void OperationsTest::SetUp()
{
    sim->setMJD(noon_mjd);
    standin::VesselStart start;
    start.altitude_m = 0;
    tower_h = createTower("Tower", start);
    ASSERT_NE(tower_h, nullptr);
    sim->setFocus(tower_h);
}

standin::VesselStart OperationsTest::startAt(const VECTOR3 &p) const
{
    // The tower stands at longitude and latitude 0 facing north: its x is east, y up, z north.
    // It stands on its touchdown points, so its origin is that high above the ground.
    VECTOR3 r;
    iface(tower_h).GetRelativePos(sim->planet(), r);
    standin::VesselInfo info;
    EXPECT_TRUE(standin::vesselInfo(*sim, tower_h, info));
    double lowest = 0;
    for (const TOUCHDOWNVTX &t : info.touchdown)
        lowest = std::min(lowest, t.pos.y);
    const double radius = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z) + lowest;
    const double up = radius - lowest + p.y;
    const double dist = std::sqrt(p.x * p.x + up * up + p.z * p.z);
    standin::VesselStart s;
    s.landed = true;
    s.longitude_deg = std::atan2(p.x, up) / rad_per_deg;
    s.latitude_deg = std::asin(p.z / dist) / rad_per_deg;
    s.heading_deg = 0;
    s.altitude_m = dist - radius;
    return s;
}

VECTOR3 OperationsTest::inTower(OBJHANDLE v, const VECTOR3 &local) const
{
    VECTOR3 global, out;
    iface(v).Local2Global(local, global);
    iface(tower_h).Global2Local(global, out);
    return out;
}

ATTACHMENTHANDLE OperationsTest::parentPoint(OBJHANDLE v, const std::string &id) const
{
    const VESSEL &ves = iface(v);
    for (DWORD i = 0; i < ves.AttachmentCount(true); ++i) {
        ATTACHMENTHANDLE h = ves.GetAttachmentHandle(true, i);
        if (id == ves.GetAttachmentId(h))
            return h;
    }
    return nullptr;
}

VECTOR3 OperationsTest::pointInTower(OBJHANDLE v, const std::string &id) const
{
    VECTOR3 pos, dir, rot;
    iface(v).GetAttachmentParams(parentPoint(v, id), pos, dir, rot);
    return inTower(v, pos);
}

OBJHANDLE OperationsTest::hoverAt(const std::string &name, const VECTOR3 &p,
                                  const std::string &grapple_id)
{
    ClassSpec spec = returnerClass(craft_mass_kg);
    spec.points[0].id = grapple_id;
    const VECTOR3 origin =
        _V(p.x - spec.points[0].pos.x, p.y - spec.points[0].pos.y, p.z - spec.points[0].pos.z);
    return createVessel(name, "Hover" + std::to_string(++class_count), spec, startAt(origin));
}

OBJHANDLE OperationsTest::dropLander(const std::string &name, const VECTOR3 &p, double sink_mps)
{
    OBJHANDLE l = hangLander(name, p);
    VESSEL &cv = iface(iface(l).GetAttachmentStatus(parentPoint(l, "HANG")));
    EXPECT_TRUE(cv.DetachChild(cv.GetAttachmentHandle(false, 0), sink_mps));
    return l;
}

OBJHANDLE OperationsTest::hangLander(const std::string &name, const VECTOR3 &p)
{
    ClassSpec crane;
    crane.points.push_back(crane_hook);
    const std::string crane_name = "Crane" + std::to_string(++class_count);
    OBJHANDLE c = createVessel(crane_name, "Crane", crane,
                               startAt(_V(p.x, p.y + grapple_below_origin_m, p.z)));
    ClassSpec lander;
    lander.mass_kg = craft_mass_kg;
    lander.max_main_thrust_n = lander_thrust_n;
    lander.propellant_kg = lander_propellant_kg;
    lander.points = {lander_hang, lander_grapple};
    OBJHANDLE l = createVessel(name, "Lander", lander, startAt(_V(p.x, p.y, p.z)));
    VESSEL &cv = iface(c);
    ATTACHMENTHANDLE hook = cv.GetAttachmentHandle(false, 0);
    EXPECT_TRUE(cv.AttachChild(l, hook, parentPoint(l, "HANG")));
    // The child takes its place at the parent's next update; the host's step moves nothing
    // that the tower would notice before the drop.
    sim->step(1e-3);
    return l;
}

double OperationsTest::sinkRate(OBJHANDLE v) const
{
    VECTOR3 air = _V(0, 0, 0);
    iface(v).GetAirspeedVector(FRAME_HORIZON, air);
    return -air.y;
}

void OperationsTest::steer(OBJHANDLE lander, double sink_mps)
{
    const double g = tower().local_gravity;
    const double accel_up = g + steer_gain_per_s * (sinkRate(lander) - sink_mps);
    sim->setThrottle(lander, std::clamp(craft_mass_kg * accel_up / lander_thrust_n, 0.0, 1.0));
}

bool OperationsTest::attachByBox(const std::string &typed)
{
    standin::tapKey(*sim, OAPI_KEY_N);
    const standin::InputBoxInfo box = standin::inputBox(*sim);
    EXPECT_TRUE(box.open);
    EXPECT_EQ(box.title, "Attach Launcher (Enter Name)");
    const bool attached = standin::confirmInputBox(*sim, typed);
    if (!attached)
        standin::dismissInputBox(*sim);
    return attached;
}

OBJHANDLE OperationsTest::mountLauncher(const std::string &name, const ClassSpec &spec,
                                        const std::string &cls)
{
    OBJHANDLE h = createVessel(name, cls, spec, startAt(_V(60, 0, 60)));
    EXPECT_TRUE(attachByBox(name));
    EXPECT_EQ(mountedVessel(), h);
    return h;
}

OBJHANDLE OperationsTest::mountedVessel() const
{
    return iface(tower_h).GetAttachmentStatus(tower().mount_attach);
}

OBJHANDLE OperationsTest::catchPointVessel() const
{
    return iface(tower_h).GetAttachmentStatus(tower().catch_attach);
}

void OperationsTest::lowerCarriage(double seconds)
{
    standin::tapKey(*sim, OAPI_KEY_1);
    const double dt = 0.1;
    stepFor(dt, static_cast<int>(std::lround(seconds / dt)));
    standin::tapKey(*sim, OAPI_KEY_1);
}

} // namespace vardon_test

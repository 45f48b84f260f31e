// A tower standing at longitude and latitude 0, facing north, and the vessels it works with:
// launchers, hovering targets, and landers dropped from a crane that sink under their own
// engine.
#ifndef VARDON_TESTS_SUPPORT_OPERATIONSWORLD_H
#define VARDON_TESTS_SUPPORT_OPERATIONSWORLD_H

#include "Geometry.h"
#include "TowerWorld.h"
#include "standin/Controls.h"
#include "standin/Sim.h"

#include <ostream>
#include <string>

namespace vardon_test
{

// A row of a table of cases; its name names the test.
struct NamedCase {
    const char *what;
};
inline std::ostream &operator<<(std::ostream &os, const NamedCase &c)
{
    return os << c.what;
}
struct CaseName {
    template <class Info> std::string operator()(const Info &info) const { return info.param.what; }
};

// The arm pivot and the catch point's top height, tower frame (m).
constexpr double pivot_x_m = -0.024;
constexpr double pivot_z_m = -16.357;
constexpr double catch_top_m = 137.862;

// The mass of every launcher and lander here, kg.
constexpr double craft_mass_kg = 1000;

// A point at horizontal distance reach_m and bearing bearing_deg (from +z toward +x) from
// the arm pivot, at height y_m.
VECTOR3 fromPivot(double bearing_deg, double reach_m, double y_m);

using geometry::distanceBetween;

class OperationsTest : public TowerTest
{
protected:
    void SetUp() override;

    vardon &tower() const { return towerFor(tower_h); }
    VESSEL &iface(OBJHANDLE h) const { return *sim->vesselInterface(h); }

    // A landed start that stands the vessel's frame origin at p in tower coordinates, its
    // axes those of the tower.
    standin::VesselStart startAt(const VECTOR3 &p) const;
    // Where a point of a vessel's frame stands in tower coordinates.
    VECTOR3 inTower(OBJHANDLE v, const VECTOR3 &local) const;
    // The vessel's first point to a parent with this ID, in tower coordinates.
    VECTOR3 pointInTower(OBJHANDLE v, const std::string &id) const;
    ATTACHMENTHANDLE parentPoint(OBJHANDLE v, const std::string &id) const;

    // A vessel hanging still in the air with its grapple point (ID grapple_id) at p.
    OBJHANDLE hoverAt(const std::string &name, const VECTOR3 &p,
                      const std::string &grapple_id = "ARM");
    // A lander let go from a crane with its grapple point at p, sinking at sink_mps
    // (negative: climbing). Its main engine points up; Steer keeps its speed.
    OBJHANDLE dropLander(const std::string &name, const VECTOR3 &p, double sink_mps);
    // The same lander still hanging on its crane's hook.
    OBJHANDLE hangLander(const std::string &name, const VECTOR3 &p);
    // The lander's autopilot, run before each step: holds the sink rate with the engine.
    void steer(OBJHANDLE lander, double sink_mps);
    double sinkRate(OBJHANDLE v) const;

    // The mount's launcher by the pilot's way: key N, then the name in the box.
    bool attachByBox(const std::string &typed);
    // A launcher of this spec, written as class cls, made beside the tower and put on the
    // mount by the box.
    OBJHANDLE mountLauncher(const std::string &name = "Rocket",
                            const ClassSpec &spec = launcherClass(craft_mass_kg, 0),
                            const std::string &cls = "Rocket");
    OBJHANDLE mountedVessel() const;
    OBJHANDLE catchPointVessel() const;

    // Lowers the carriage with key 1 for the given time, then pauses it.
    void lowerCarriage(double seconds);
    // Key B.
    void pressCatch() { standin::tapKey(*sim, OAPI_KEY_B); }

    OBJHANDLE tower_h = nullptr;
    // Numbers the classes and cranes made for a test.
    int class_count = 0;
};

} // namespace vardon_test

#endif

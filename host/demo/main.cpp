// standin-demo [simulator folder]: flies the bundled scenario Scenarios/Demo.scn for two
// minutes and prints what happened: the vessels, the sunrise at the stand, the rocket's
// lift-off, its climb, and the scenario saved at the end.
#include "Orbitersdk.h"
#include "standin/Sim.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr double kStep_s = 0.1;
constexpr double kFlight_s = 120;
constexpr double kReport_s = 20;
constexpr double kIgnition_s = 5;
constexpr double kDegPerRad = 180.0 / 3.14159265358979323846;

// Height of the sun above the horizon of a vessel standing level (its +y is up), degrees.
double sunElevation(standin::Sim &sim, OBJHANDLE h)
{
    // The sun is at the global origin, so the origin in vessel coordinates is the vector to the
    // sun. Its y share of the length is the sine of the elevation: (3, 4, 0) gives asin(0.8),
    // about 53.1 degrees.
    VECTOR3 sun;
    sim.vesselInterface(h)->Global2Local(_V(0, 0, 0), sun);
    return std::asin(sun.y / std::sqrt(sun.x * sun.x + sun.y * sun.y + sun.z * sun.z)) * kDegPerRad;
}

void printVessel(standin::Sim &sim, OBJHANDLE h)
{
    standin::VesselInfo info;
    standin::vesselInfo(sim, h, info);
    // The temporary string behind the parent's name lives until the printf call ends, so its
    // c_str() is valid there.
    std::printf("  %-10s %-11s %s  lng %8.4f lat %8.4f alt %10.1f m  mass %8.0f kg%s\n",
                info.name.c_str(), info.cls.c_str(), info.landed ? "landed" : "free  ",
                info.longitude_deg, info.latitude_deg, info.altitude_m,
                info.empty_mass + info.propellant_mass,
                info.parent ? (" on " + sim.vesselName(info.parent)).c_str() : "");
}
} // namespace

int main(int argc, char **argv)
{
    // The end of the run writes a scenario into this same folder, so it must be writable.
    const std::string root = argc > 1 ? argv[1] : STANDIN_DEMO_ROOT;
    standin::Sim sim(root);
    std::string error;
    if (!sim.loadScenario(root + "/Scenarios/Demo.scn", &error)) {
        std::fprintf(stderr, "standin-demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("Loaded %s/Scenarios/Demo.scn at MJD %.4f, focus on %s:\n", root.c_str(), sim.mjd(),
                sim.vesselName(sim.focus()).c_str());
    for (OBJHANDLE h : sim.vessels())
        printVessel(sim, h);

    // Looked up once, after the load that creates the vessels, and used for the whole flight.
    const OBJHANDLE pad = sim.vesselByName("Pad"), rocket = sim.vesselByName("Rocket");
    std::printf("Sun at the stand: %.1f deg above the horizon\n", sunElevation(sim, pad));
    bool released = false;
    // The small margin absorbs the rounding of adding 0.1 again and again, so the loop makes 1200
    // steps and not one more.
    for (double t = 0; t < kFlight_s - 1e-9; t += kStep_s) {
        // Half a step of tolerance picks the step nearest to 5 s: the test passes from 4.95 s on,
        // even if the clock reads 4.9999999.
        if (!released && sim.simt() >= kIgnition_s - kStep_s / 2) {
            sim.setThrottle(rocket, 1.0);
            VESSEL *p = sim.vesselInterface(pad);
            // Takes the first attachment point for children. If DetachChild returns false,
            // released stays false and the next pass tries again.
            released = p->DetachChild(p->GetAttachmentHandle(false, 0), 0.0);
            std::printf("T+%5.1f s: full throttle, rocket released from the stand\n", sim.simt());
        }
        sim.step(kStep_s);
        // True once in 20 s: at 20.0 the remainder is about 0, at 20.1 it is 0.1 and above the
        // limit of 0.05. The 1e-9 keeps a clock of 19.9999999999 from leaving a remainder near 20.
        if (std::fmod(sim.simt() + 1e-9, kReport_s) < kStep_s / 2) {
            VECTOR3 thrust;
            const bool burning = sim.vesselInterface(rocket)->GetThrustVector(thrust);
            standin::VesselInfo info;
            standin::vesselInfo(sim, rocket, info);
            std::printf("T+%5.1f s: rocket at %8.0f m, %s, %6.0f kg of propellant left\n",
                        sim.simt(), info.altitude_m, burning ? "burning" : "engine off",
                        info.propellant_mass);
        }
    }
    std::printf("After %.0f s, sun at the stand: %.1f deg; vessels:\n", sim.simt(),
                sunElevation(sim, pad));
    for (OBJHANDLE h : sim.vessels())
        printVessel(sim, h);
    // A name of its own, so the bundled Demo.scn stays as it was for the next run.
    const std::string out = root + "/Scenarios/Demo (saved).scn";
    if (!sim.saveScenario(out, &error)) {
        std::fprintf(stderr, "standin-demo: %s\n", error.c_str());
        return 1;
    }
    std::printf("Saved the world to %s\n", out.c_str());
    return 0;
}

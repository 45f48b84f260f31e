// The driver's side of the stand-in simulator: build a world, run it, look into it.
// A module never includes this; tests, the runner and tools do.
#ifndef STANDIN_SIM_H
#define STANDIN_SIM_H

#include "../OrbiterAPI.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VESSEL;

namespace standin
{

class World;

// How a vessel made by a call starts out.
struct VesselStart {
    bool landed = true;
    // Landed: planet-fixed place and heading, degrees; height of the vessel frame above
    // the surface, metres (0: standing upright on its touchdown points, pressed in by its
    // weight). A height other than 0 is kept as given, as a scenario's ALT beside an AROT.
    double longitude_deg = 0, latitude_deg = 0, heading_deg = 0, altitude_m = 0;
    // Free: position and velocity relative to the planet, in global axes (m, m/s).
    VECTOR3 rpos = {{0, 0, 0}}, rvel = {{0, 0, 0}};
    // Free: orientation as Euler angles (radians), as the scenario's AROT.
    VECTOR3 arot = {{0, 0, 0}};
};

// One simulated world. There is one active world at a time: the oapi* functions
// act on it. The world owns every vessel and every loaded module.
class OAPIFUNC Sim
{
public:
    // root: the simulator folder (Config/, Modules/, Meshes/, Scenarios/); the log
    // "Orbiter.log" is written there.
    explicit Sim(const std::string &root = ".");
    ~Sim();
    Sim(const Sim &) = delete;
    Sim &operator=(const Sim &) = delete;

    static Sim *active();
    const std::string &root() const;

    // Scenario files. On failure nothing of the file is kept and error names the
    // file and line.
    bool loadScenario(const std::string &path, std::string *error = nullptr);
    bool saveScenario(const std::string &path, std::string *error = nullptr) const;

    // Creates a vessel of a class (Config/Vessels/<cls>.cfg), runs its set-up and
    // post-creation; null with error set when the class cannot be made.
    OBJHANDLE createVessel(const std::string &name, const std::string &cls,
                           const VesselStart &start = VesselStart(), std::string *error = nullptr);

    // One frame: pre-steps, motion, attachments, effects sampling, post-steps,
    // end-of-frame deletions. Time advances by dt times the time acceleration.
    void step(double dt);
    void run(double seconds, double dt);
    // Why the simulator would have ended its session here (the focus vessel deleted with no
    // other vessel to take the focus), also in the log; empty while it runs. Once ended the
    // world takes no more steps; a scenario load starts a new one.
    const std::string &ended() const;

    double simt() const;
    double simdt() const;
    double mjd() const;
    void setMJD(double mjd);
    double timeAcceleration() const;
    void setTimeAcceleration(double warp);
    void seed(std::uint64_t s);

    // Vessels
    OBJHANDLE focus() const;
    void setFocus(OBJHANDLE h);
    std::vector<OBJHANDLE> vessels() const;
    OBJHANDLE vesselByName(const std::string &name) const;
    VESSEL *vesselInterface(OBJHANDLE h) const;
    std::string vesselName(OBJHANDLE h) const;
    std::string vesselClass(OBJHANDLE h) const;
    // The file of the module that drives the vessel; "" when its class file alone defines
    // it, and then why tells why the module its class names did not load ("" when the
    // class names none).
    std::string vesselModule(OBJHANDLE h, std::string *why = nullptr) const;
    bool isVessel(OBJHANDLE h) const;
    // Makes the vessel refuse every AttachChild that names it as the child.
    void setRefuseAttach(OBJHANDLE h, bool refuse);
    // Makes every AttachChild that names this point of a vessel as the child's point refuse.
    void setRefuseAttachPoint(ATTACHMENTHANDLE point, bool refuse);
    // Main engine throttle of a vessel defined by its cfg (0..1).
    void setThrottle(OBJHANDLE h, double level);
    // Particle streams as the user's settings and the graphics client allow them: while
    // off, AddParticleStream makes nothing and returns null. On at the start; kept by
    // scenario loads.
    void setParticleStreams(bool on);
    double throttle(OBJHANDLE h) const;

    // Bodies
    OBJHANDLE sun() const;
    OBJHANDLE planet() const;

    World &world();
    const World &world() const;

    // Every line written to "Orbiter.log" since this Sim was made.
    const std::vector<std::string> &logLines() const;
    // Called with every log line as it is written, from now on (an empty observer stops
    // it); warning marks a line that tells of something the host could not do as asked
    // (a module, a mesh, an animation's group, a class file's or a scenario's line that
    // cannot be meant), which a driver may want to show.
    using LogObserver = std::function<void(const std::string &line, bool warning)>;
    void setLogObserver(LogObserver observer);
    // Called in every frame after the vessels' post-steps, where the simulator runs its
    // scripts: the world as the post-steps see it, at the step's start (simt() is the
    // step's start, simdt() its length), but for airspeeds, which are the step's end. An
    // empty observer stops it. Kept by scenario loads.
    void setPostStepObserver(std::function<void()> observer);

private:
    std::unique_ptr<World> w_;
};

// Read-back of a vessel's physical definition and state.
struct AttachmentInfo {
    ATTACHMENTHANDLE handle;
    bool toparent;
    std::string id;
    VECTOR3 pos, dir, rot;
    bool loose;
    OBJHANDLE attached;
};

struct VesselInfo {
    std::string name, cls;
    double empty_mass = 0, propellant_mass = 0, size = 0;
    // The engine its class file gives it: its full thrust, N (0 without one), and its direction
    // in the vessel's frame (+z for a main engine, +y for a hover engine).
    double max_thrust = 0;
    VECTOR3 thrust_dir = {{0, 0, 1}};
    double cw[4] = {0, 0, 0, 0};
    VECTOR3 cross_sections = {{0, 0, 0}}, pmi = {{0, 0, 0}}, rot_drag = {{0, 0, 0}},
            camera_offset = {{0, 0, 0}};
    std::vector<TOUCHDOWNVTX> touchdown;
    bool landed = false;
    double longitude_deg = 0, latitude_deg = 0, heading_deg = 0;
    double altitude_m = 0; // of the vessel frame above the surface
    VECTOR3 global_pos = {{0, 0, 0}}, global_vel = {{0, 0, 0}};
    MATRIX3 rotation = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    OBJHANDLE parent = nullptr;
    std::vector<AttachmentInfo> attachments;
    bool marked_for_deletion = false;
};

OAPIFUNC bool vesselInfo(const Sim &sim, OBJHANDLE h, VesselInfo &out);

} // namespace standin

#endif

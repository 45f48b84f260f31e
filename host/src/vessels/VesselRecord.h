// Everything the host keeps about one vessel: its module object, physical definition,
// engine, place and motion, attachment points and presentation parts.
#ifndef STANDIN_VESSELS_VESSELRECORD_H
#define STANDIN_VESSELS_VESSELRECORD_H

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "animation/AnimationSet.h"
#include "effects/EffectSet.h"
#include "meshes/MeshSet.h"
#include "vessels/PlaceMemo.h"

#include <memory>
#include <string>
#include <vector>

namespace standin
{

struct AttachPoint {
    ATTACHMENTHANDLE handle = nullptr;
    bool toparent = false;
    std::string id;
    VECTOR3 pos = {{0, 0, 0}}, dir = {{0, 0, 1}}, rot = {{0, 1, 0}};
    bool loose = false;
    OBJHANDLE attached = nullptr; // the child (point for children) or the parent (point to parent)
    bool refuse = false;          // a test has made AttachChild refuse this point
};

// How an attached child sits on its parent, in the parent's frame.
struct ParentLink {
    OBJHANDLE parent = nullptr;
    ATTACHMENTHANDLE parent_point = nullptr;     // on the parent
    ATTACHMENTHANDLE own_point = nullptr;        // on this vessel
    MATRIX3 rot = {{1, 0, 0, 0, 1, 0, 0, 0, 1}}; // child frame to parent frame
    VECTOR3 offset = {{0, 0, 0}};                // child origin in the parent frame
    bool placed = false; // false until the parent's next update has moved the child
};

// The one engine that a class cfg may give a vessel, and the tank it feeds from: the main
// engine, pushing along +z, or (in a class without one) the hover engine, along +y.
struct MainEngine {
    double max_thrust_n = 0;
    VECTOR3 dir = {{0, 0, 1}};    // unit thrust direction, vessel frame
    double isp_ms = 0;            // exhaust speed, m/s
    double efficiency = 1;        // of the tank: burnt propellant is thrust / (isp efficiency)
    bool has_tank = false;        // without a tank the engine burns nothing
    double capacity_kg = 0;       // tank size
    double propellant_kg = 0;     // what is left
    double throttle = 0;          // 0..1
    VECTOR3 thrust = {{0, 0, 0}}; // vessel frame, N, from the last force evaluation
    bool thrust_valid = false;
};

// Where a vessel is and how it moves: what a step's motion changes.
struct Pose {
    VECTOR3 rpos, rvel, omega;
    MATRIX3 rot, surf_rot;
    bool landed;
    double lng, lat, alt;
};
bool operator==(const Pose &a, const Pose &b);

class VesselRecord
{
public:
    // position: where rpos lives, a slot of the world's position pool.
    explicit VesselRecord(VECTOR3 &position);
    ~VesselRecord();
    VesselRecord(const VesselRecord &) = delete;
    VesselRecord &operator=(const VesselRecord &) = delete;

    // The module's object (or the host's own plain vessel).
    VESSEL *iface = nullptr;
    // The same object seen as VESSEL2, or null when it is a plain VESSEL.
    VESSEL2 *iface2() const
    {
        // VESSEL has no virtual functions, so the version field is what tells a VESSEL2.
        return (iface && iface->Version() >= 1) ? static_cast<VESSEL2 *>(iface) : nullptr;
    }

    OBJHANDLE handle = nullptr;
    std::string name, cls;
    // Releases iface: the module's ovcExit, or the host's own delete.
    void (*release)(VESSEL *) = nullptr;
    // The file of the module that made iface; empty for a plain vessel, and then why the
    // module its class names did not make it (empty when the class names none).
    std::string module_file, module_error;

    // Physical definition
    double empty_mass = 0, size = 1;
    double cw[4] = {0, 0, 0, 0};
    VECTOR3 cross_sections = {{0, 0, 0}}, pmi = {{0, 0, 0}}, rot_drag = {{0, 0, 0}},
            camera_offset = {{0, 0, 0}};
    std::vector<TOUCHDOWNVTX> touchdown; // the simulator's three default ones until set
    MainEngine engine;
    double mass() const { return empty_mass + engine.propellant_kg; }

    // Place and motion. Landed: pinned at lng/lat (radians) and alt (m) with surf_rot, the
    // vessel frame in horizon axes. Free: rpos, rvel relative to the planet in global axes,
    // rot the vessel frame in global axes, omega the turn rate in the vessel frame (rad/s).
    bool landed = true;
    double lng = 0, lat = 0, alt = 0;
    bool alt_given = false; // a driver's height: else a landed vessel stands on its points
    // A scenario's AROT (radians) and ALT (m). A landed vessel takes its orientation in
    // planet-fixed axes from AROT, and then its height from ALT (0 without one); without
    // an AROT it stands upright on its touchdown points at its heading, ALT unused.
    VECTOR3 arot = {{0, 0, 0}};
    bool arot_set = false;
    double alt_line = 0;
    MATRIX3 surf_rot = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    Memo<SurfacePlace, PinnedPlace> pinned; // what pin() last made of the place above
    Memo<VECTOR3, PlaceAt> place_at;        // the last planet-fixed position asked about
    VECTOR3 &rpos;
    VECTOR3 rvel = {{0, 0, 0}};
    MATRIX3 rot = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 omega = {{0, 0, 0}};
    Memo<TurnStep, MATRIX3> turn; // the last step's turn at omega
    // A free vessel on the ground, lying still: since when, where and how it lay then.
    struct RestTest {
        bool testing = false;
        double since = 0;
        VECTOR3 place = {{0, 0, 0}}; // planet-fixed
        MATRIX3 turn = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    } rest;
    Pose pose() const;
    void setPose(const Pose &p);
    // The step's start and end while its post-steps run, which see it at its start; the
    // airspeed they read is the end's, as the simulator's surface state is.
    Pose step_start, step_end;
    VECTOR3 air_end = {{0, 0, 0}};
    bool air_held = false;

    // Attachment points in creation order, each list indexed on its own.
    std::vector<std::unique_ptr<AttachPoint>> parent_points, child_points;
    ParentLink link; // link.parent null when free
    bool refuse_attach = false;
    bool enable_focus = true; // the class file's EnableFocus: whether it can take the focus

    bool marked = false; // deleted at the end of the frame
    VISHANDLE visual = nullptr;

    MeshSet meshes;
    AnimationSet animations;
    EffectSet effects;
};

} // namespace standin

#endif

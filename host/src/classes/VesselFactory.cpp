#include "classes/VesselFactory.h"

#include "VesselAPI.h"
#include "attachments/Attach.h"
#include "classes/ClassCache.h"
#include "classes/ModuleCache.h"
#include "core/Access.h"
#include "core/World.h"
#include "math/Vec.h"
#include "text/Text.h"
#include "vessels/Feet.h"
#include "vessels/Motion.h"
#include "vessels/PlainVessel.h"
#include "vessels/VesselRecord.h"

#include <algorithm>

namespace standin
{

namespace
{
constexpr int kFlightModel = 1;        // realistic
constexpr double kDefaultIsp_ms = 5e4; // the simulator's, for a class without Isp

// Numbers of a key straight into a vector.
void readVector(const ClassConfig &cfg, const char *key, VECTOR3 &out)
{
    // An absent key leaves out untouched, so the record's default or a value set during the class
    // caps stands.
    double v[3];
    if (cfg.numbers(key, v, 3))
        out = _V(v[0], v[1], v[2]);
}

void readScalar(const ClassConfig &cfg, const char *key, double &out)
{
    double v;
    if (cfg.numbers(key, &v, 1))
        out = v;
}

void makeObject(World &w, VesselRecord &rec, const ClassConfig &cfg)
{
    const std::string *module = cfg.find("Module");
    if (module && !module->empty()) {
        std::string why;
        const VesselModule *m = w.modules().get(*module, why);
        VESSEL *obj = m ? m->init(rec.handle, kFlightModel) : nullptr;
        if (obj) {
            rec.iface = obj;
            // May be null when the module exports no ovcExit; World::destroyRecord then skips the
            // release.
            rec.release = m->exit;
            rec.module_file = m->file;
            return;
        }
        if (m)
            why = m->file + ": ovcInit made no vessel";
        rec.module_error = why;
        warn("Vessel " + rec.name + " (class " + rec.cls + "): " + why +
             "; it is a plain vessel of its class file");
    }
    rec.iface = makePlainVessel(rec.handle, kFlightModel);
    rec.release = releasePlainVessel;
}

void applyClassKeys(World &w, VesselRecord &rec, const ClassConfig &cfg)
{
    readScalar(cfg, "Mass", rec.empty_mass);
    readScalar(cfg, "Size", rec.size);
    double cw[4];
    if (cfg.numbers("CW", cw, 4))
        for (int i = 0; i < 4; ++i)
            rec.cw[i] = cw[i];
    readVector(cfg, "CrossSections", rec.cross_sections);
    readVector(cfg, "Inertia", rec.pmi);
    readVector(cfg, "RotResistance", rec.rot_drag);
    readVector(cfg, "CameraOffset", rec.camera_offset);
    // The class's tanks come first, the main engine feeds from the first: PropellantResource1
    // (size in kg, then an optional efficiency), or else the older MaxFuel. An engine
    // without a tank gives no thrust.
    MainEngine &e = rec.engine;
    double tank[2] = {0, 1};
    bool finite;
    const std::string *first = cfg.find("PropellantResource1");
    if (first && leadingNumbers(*first, tank, 2, finite) > 0 && finite) {
        e.has_tank = true;
    } else if (!first && cfg.numbers("MaxFuel", tank, 1)) {
        e.has_tank = true;
        tank[1] = 1;
    }
    if (e.has_tank) {
        e.capacity_kg = e.propellant_kg = std::max(0.0, tank[0]);
        e.efficiency = tank[1];
    }
    e.isp_ms = kDefaultIsp_ms;
    readScalar(cfg, "Isp", e.isp_ms);
    readScalar(cfg, "MaxMainThrust", e.max_thrust_n);
    if (!(e.max_thrust_n > 0) && cfg.numbers("MaxHoverThrust", &e.max_thrust_n, 1))
        e.dir = vec(0, 1, 0);
    // Three points, x y z each, on the simulator's default springs.
    double feet[9];
    if (cfg.numbers("TouchdownPoints", feet, 9))
        rec.touchdown = {footAt(_V(feet[0], feet[1], feet[2])),
                         footAt(_V(feet[3], feet[4], feet[5])),
                         footAt(_V(feet[6], feet[7], feet[8]))};
    for (const CfgAttachment &a : cfg.attachments)
        addPoint(w, rec, a.toparent, a.pos, a.dir, a.rot, a.id.c_str(), false);
    // As the simulator reads a switch: a value starting with "true" or "false".
    if (const std::string *focus = cfg.find("EnableFocus")) {
        if (startsWithNoCase(*focus, "true"))
            rec.enable_focus = true;
        else if (startsWithNoCase(*focus, "false"))
            rec.enable_focus = false;
    }
    const std::string *mesh = cfg.find("MeshName");
    if (mesh && !mesh->empty())
        rec.iface->AddMesh(mesh->c_str());
}
} // namespace

VesselRecord *makeVessel(World &w, const std::string &name, const std::string &cls,
                         std::string &error)
{
    const ClassConfig *cfg = w.classes().get(cls, error);
    if (!cfg)
        return nullptr;
    VesselRecord &rec = w.addRecord(name, cls);
    makeObject(w, rec, *cfg);
    if (VESSEL2 *v2 = rec.iface2())
        v2->clbkSetClassCaps(const_cast<ClassConfig *>(cfg));
    applyClassKeys(w, rec, *cfg);
    // Told once the class has been applied, when every key it reads has been looked up.
    if (!cfg->told) {
        cfg->told = true;
        for (const std::string &line : classFileWarnings(*cfg))
            warn(line);
    }
    return &rec;
}

void settleVessel(World &w, VesselRecord &v)
{
    if (!v.landed)
        return;
    // AROT decides first and takes its height from alt_line; without it a given altitude stays,
    // and only a missing one is computed.
    if (v.arot_set) {
        v.surf_rot = transpose(horizonAxes(v.lng, v.lat)) * fromEuler(v.arot);
        v.alt = v.alt_line;
    } else if (!v.alt_given) {
        v.alt = standingHeight(w, v);
    }
    pin(w, v);
}

void postCreate(VesselRecord &v)
{
    if (VESSEL2 *v2 = v.iface2())
        v2->clbkPostCreation();
}

bool showVessel(VesselRecord &v)
{
    if (v.visual)
        return false;
    // As the simulator does each time a vessel comes into view: a fresh visual, announced.
    v.visual = newHandle();
    if (VESSEL2 *v2 = v.iface2())
        v2->clbkVisualCreated(v.visual, 1);
    return true;
}

bool hideVessel(VesselRecord &v)
{
    if (!v.visual)
        return false;
    // The record's handle is cleared before the callback, so the vessel already counts as out of
    // view while it runs; the copy supplies the argument.
    const VISHANDLE gone = v.visual;
    v.visual = nullptr;
    if (VESSEL2 *v2 = v.iface2())
        v2->clbkVisualDestroyed(gone, 1);
    return true;
}

void showAtStart(const World &w, VesselRecord &v)
{
    // Headless, but a vessel counts as in view from its start unless the driver says not.
    if (w.start_in_view)
        showVessel(v);
}

} // namespace standin

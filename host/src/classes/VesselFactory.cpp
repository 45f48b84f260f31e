#include "classes/VesselFactory.h"

#include "VesselAPI.h"
#include "attachments/Attach.h"
#include "classes/ClassCache.h"
#include "classes/ModuleCache.h"
#include "core/Access.h"
#include "core/World.h"
#include "math/Vec.h"
#include "vessels/Motion.h"
#include "vessels/PlainVessel.h"
#include "vessels/VesselRecord.h"

namespace standin
{

namespace
{
constexpr int kFlightModel = 1;         // realistic
constexpr double kDefaultIsp_ms = 3000; // a chemical engine's exhaust speed

// Numbers of a key straight into a vector.
void readVector(const ClassConfig &cfg, const char *key, VECTOR3 &out)
{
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
    MainEngine &e = rec.engine;
    readScalar(cfg, "MaxMainThrust", e.max_thrust_n);
    VECTOR3 dir = e.dir;
    readVector(cfg, "MainThrustDir", dir);
    // A zero direction says nothing: the engine keeps pushing along +z.
    if (length(dir) > 0)
        e.dir = unitOrZero(dir);
    e.isp_ms = kDefaultIsp_ms;
    readScalar(cfg, "Isp", e.isp_ms);
    double fuel = 0;
    if (cfg.numbers("FuelMass", &fuel, 1) && fuel > 0) {
        e.has_tank = true;
        e.capacity_kg = e.propellant_kg = fuel;
    }
    for (const CfgAttachment &a : cfg.attachments)
        addPoint(w, rec, a.toparent, a.pos, a.dir, a.rot, a.id.c_str(), false);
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
    return &rec;
}

void settleVessel(World &w, VesselRecord &v)
{
    if (v.landed && !v.alt_given)
        v.alt = standingHeight(v);
    if (v.landed)
        pin(w, v);
}

void postCreate(VesselRecord &v)
{
    if (VESSEL2 *v2 = v.iface2())
        v2->clbkPostCreation();
}

void showVessel(VesselRecord &v)
{
    // Headless, but every vessel counts as shown from its start.
    if (v.visual)
        return;
    v.visual = newHandle();
    if (VESSEL2 *v2 = v.iface2())
        v2->clbkVisualCreated(v.visual, 1);
}

} // namespace standin

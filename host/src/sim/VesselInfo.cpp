// Read-back of a vessel's definition and state for the driver.
#include "core/World.h"
#include "math/Angles.h"
#include "math/Vec.h"
#include "standin/Sim.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

namespace standin
{

namespace
{
void addPoints(const std::vector<std::unique_ptr<AttachPoint>> &list, VesselInfo &out)
{
    for (const auto &p : list)
        out.attachments.push_back(
            {p->handle, p->toparent, p->id, p->pos, p->dir, p->rot, p->loose, p->attached});
}
} // namespace

bool vesselInfo(const Sim &sim, OBJHANDLE h, VesselInfo &out)
{
    const World &w = sim.world();
    const VesselRecord *v = w.find(h);
    if (!v)
        return false;
    // Clears what an earlier call left behind: addPoints only appends, so a reused out would
    // otherwise collect attachments twice. An unknown handle returns before this and leaves out
    // untouched.
    out = VesselInfo();
    out.name = v->name;
    out.cls = v->cls;
    out.empty_mass = v->empty_mass;
    out.propellant_mass = v->engine.propellant_kg;
    out.max_thrust = v->engine.max_thrust_n;
    out.thrust_dir = v->engine.dir;
    out.size = v->size;
    for (int i = 0; i < 4; ++i)
        out.cw[i] = v->cw[i];
    out.cross_sections = v->cross_sections;
    out.pmi = v->pmi;
    out.rot_drag = v->rot_drag;
    out.camera_offset = v->camera_offset;
    out.touchdown = v->touchdown;
    out.landed = v->landed;
    // A vessel standing on its own keeps its place exactly; for the others the place follows
    // from the position.
    const VECTOR3 pf = tmul(w.planetState().rot, v->rpos);
    // The stored place holds good only for a landed vessel without a parent. For the rest, pf is
    // the position in the planet's own turning axes, and altitude is its length less the radius:
    // 6,471,000 m from the centre of a 6,371,000 m planet reads as 100,000 m.
    double lng = v->lng, lat = v->lat, alt = v->alt;
    if (!v->landed || v->link.parent) {
        lngLat(pf, lng, lat);
        alt = length(pf) - w.planet().radius;
    }
    out.longitude_deg = lng * kDegPerRad;
    out.latitude_deg = lat * kDegPerRad;
    out.altitude_m = alt;
    out.heading_deg = headingOf(*v) * kDegPerRad;
    // rpos and rvel are relative to the planet, so these two add the planet's own position and
    // velocity.
    out.global_pos = globalPos(w, *v);
    out.global_vel = globalVel(w, *v);
    out.rotation = v->rot;
    out.parent = v->link.parent;
    // Points towards a parent come first, then those for children; toparent in each entry tells
    // them apart.
    addPoints(v->parent_points, out);
    addPoints(v->child_points, out);
    out.marked_for_deletion = v->marked;
    return true;
}

} // namespace standin

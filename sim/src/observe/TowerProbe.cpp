#include "observe/TowerProbe.h"

#include "module/vardon.h"

#include <cctype>
#include <cmath>

namespace sim
{

namespace
{

// The runner's view of which vessel the tower would track, by the tower's own rule.
const double kSearchRadius_m = 1000.0;
const double kLowestTarget_m = 60.0;
const char kGrapplePrefix[] = "ARM";
const char kTowerClass[] = "vardon";

bool startsWithNoCase(const char *text, const char *prefix)
{
    for (; *prefix; ++prefix, ++text) {
        if (!*text || std::tolower(static_cast<unsigned char>(*text)) !=
                          std::tolower(static_cast<unsigned char>(*prefix))) {
            return false;
        }
    }
    return true;
}

bool sameNoCase(const std::string &a, const char *b)
{
    return startsWithNoCase(a.c_str(), b) && a.size() == std::char_traits<char>::length(b);
}

double length(const VECTOR3 &v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The vessel's first parent point whose id begins with the grapple prefix, in its frame.
bool grapplePoint(const VESSEL &v, VECTOR3 &pos)
{
    const DWORD n = v.AttachmentCount(true);
    for (DWORD i = 0; i < n; ++i) {
        const ATTACHMENTHANDLE a = v.GetAttachmentHandle(true, i);
        const char *id = a ? v.GetAttachmentId(a) : nullptr;
        if (id && startsWithNoCase(id, kGrapplePrefix)) {
            VECTOR3 dir, rot;
            v.GetAttachmentParams(a, pos, dir, rot);
            return true;
        }
    }
    return false;
}

// A vessel with a grapple point within the search radius of the tower.
bool candidate(const vardon &tw, OBJHANDLE h)
{
    const VESSEL *v = h ? oapiGetVesselInterface(h) : nullptr;
    if (!v) {
        return false;
    }
    VECTOR3 rel, pos;
    v->GetRelativePos(tw.GetHandle(), rel);
    return length(rel) < kSearchRadius_m && grapplePoint(*v, pos);
}

} // namespace

bool TowerProbe::find(std::string &error)
{
    tower_ = nullptr;
    const OBJHANDLE focus = sim_.focus();
    if (focus && sameNoCase(sim_.vesselClass(focus), kTowerClass)) {
        tower_ = focus;
    }
    for (OBJHANDLE h : sim_.vessels()) {
        if (!tower_ && sameNoCase(sim_.vesselClass(h), kTowerClass)) {
            tower_ = h;
        }
    }
    if (!tower_ || !oapiGetVesselInterface(tower_)) {
        tower_ = nullptr;
        error = "the scenario holds no vessel of class vardon";
        return false;
    }
    return true;
}

bool TowerProbe::present() const
{
    return tower_ && sim_.isVessel(tower_);
}

const vardon &TowerProbe::record() const
{
    return *static_cast<const vardon *>(oapiGetVesselInterface(tower_));
}

int TowerProbe::nameOf(Followed &f, OBJHANDLE h)
{
    if (h != f.handle) {
        f.handle = h;
        f.name = h ? names_.intern(sim_.vesselName(h)) : NameBook::kNone;
    }
    return f.name;
}

void TowerProbe::sample(Sample &s)
{
    s = Sample();
    s[Column::t] = sim_.simt();
    s[Column::dt] = sim_.simdt();
    if (!present()) {
        return;
    }
    const vardon &tw = record();
#define SIM_COPY_MEMBER(m) s[Column::m] = static_cast<double>(tw.m);
    SIM_TOWER_INTS(SIM_COPY_MEMBER)
    SIM_TOWER_REALS(SIM_COPY_MEMBER)
#undef SIM_COPY_MEMBER
    if (tw.floodlight[0]) {
        s[Column::floodlight_active] = tw.floodlight[0]->IsActive() ? 1 : 0;
    }
    s[Column::beacon_active] = tw.beacon[0].active ? 1 : 0;
    if (tw.catch_attach) {
        VECTOR3 pos, dir, rot;
        tw.GetAttachmentParams(tw.catch_attach, pos, dir, rot);
        s[Column::catch_x] = pos.x;
        s[Column::catch_y] = pos.y;
        s[Column::catch_z] = pos.z;
    }
    const OBJHANDLE mounted = tw.mount_attach ? tw.GetAttachmentStatus(tw.mount_attach) : nullptr;
    sampleLauncher(tw, mounted, s);
    sampleTarget(tw, mounted, s);
    s.held = nameOf(held_, tw.catch_attach ? tw.GetAttachmentStatus(tw.catch_attach) : nullptr);
}

void TowerProbe::sampleLauncher(const vardon &tw, OBJHANDLE mounted, Sample &s)
{
    OBJHANDLE h = mounted ? mounted : launcher_.handle;
    if (h && !sim_.isVessel(h)) {
        h = nullptr;
    }
    s.launcher = nameOf(launcher_, h);
    const VESSEL *v = h ? oapiGetVesselInterface(h) : nullptr;
    if (!v) {
        return;
    }
    VECTOR3 thrust = {{0, 0, 0}};
    v->GetThrustVector(thrust);
    s[Column::launcher_thrust] = thrust.z;
    s[Column::launcher_weight] = v->GetMass() * tw.local_gravity;
    VECTOR3 global, local;
    v->GetGlobalPos(global);
    tw.Global2Local(global, local);
    s[Column::launcher_height] = local.y;
}

void TowerProbe::sampleTarget(const vardon &tw, OBJHANDLE mounted, Sample &s)
{
    char name[VARDON_TEXT_SIZE];
    std::snprintf(name, sizeof name, "%s", tw.catch_target);
    OBJHANDLE target = nullptr;
    const OBJHANDLE named = oapiGetObjectByName(name);
    if (named) {
        target = candidate(tw, named) ? named : nullptr;
    } else {
        const DWORD n = oapiGetVesselCount();
        for (DWORD i = 0; i < n && !target; ++i) {
            const OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
            if (h != tower_ && h != mounted && candidate(tw, h)) {
                target = h;
            }
        }
    }
    s.target = nameOf(target_, target);
    s[Column::target_tracked] = 0;
    const VESSEL *v = target ? oapiGetVesselInterface(target) : nullptr;
    VECTOR3 local, global, airspeed;
    if (!v || !grapplePoint(*v, local)) {
        return;
    }
    v->Local2Global(local, global);
    tw.Global2Local(global, local);
    v->GetAirspeedVector(FRAME_HORIZON, airspeed);
    s[Column::target_x] = local.x;
    s[Column::target_y] = local.y;
    s[Column::target_z] = local.z;
    s[Column::target_descent] = -airspeed.y;
    s[Column::target_tracked] = local.y >= kLowestTarget_m && -airspeed.y >= 0 ? 1 : 0;
}

} // namespace sim

#include "observe/TowerProbe.h"

#include "module/vardon.h"
#include "run/AllocationCount.h"

#include <cstring>

namespace sim
{

namespace
{

// The runner's view of which vessel the tower would track, by the tower's own rule.
const double kSearchRadius_m = 1000.0;
const double kLowestTarget_m = 60.0;
const char kGrapplePrefix[] = "ARM";
const char kTowerClass[] = "vardon";

// Letter case folded in ASCII, as the C locale the runner keeps folds it, without a locale
// look-up per letter.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(const char *text, const char *prefix)
{
    for (; *prefix; ++prefix, ++text) {
        if (!*text || lowerAscii(*text) != lowerAscii(*prefix)) {
            return false;
        }
    }
    return true;
}

bool sameNoCase(const std::string &a, const char *b)
{
    return startsWithNoCase(a.c_str(), b) && a.size() == std::char_traits<char>::length(b);
}

// Whether the file's name is the given one: the whole text, or after a path separator.
bool endsWithNoCase(const std::string &path, const char *name)
{
    const std::size_t n = std::char_traits<char>::length(name);
    if (path.size() < n || !sameNoCase(path.substr(path.size() - n), name)) {
        return false;
    }
    return path.size() == n || path[path.size() - n - 1] == '/' ||
           path[path.size() - n - 1] == '\\';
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

// A vessel the tower could track: near enough, with a grapple point.
struct Candidate {
    OBJHANDLE handle = nullptr;
    const VESSEL *vessel = nullptr;
    // The grapple point in the vessel's frame.
    VECTOR3 grapple = {{0, 0, 0}};
};

bool candidate(const vardon &tw, OBJHANDLE h, Candidate &out)
{
    const VESSEL *v = h ? oapiGetVesselInterface(h) : nullptr;
    if (!v) {
        return false;
    }
    VECTOR3 rel;
    v->GetRelativePos(tw.GetHandle(), rel);
    if (!(length(rel) < kSearchRadius_m) || !grapplePoint(*v, out.grapple)) {
        return false;
    }
    out.handle = h;
    out.vessel = v;
    return true;
}

// The tower's target name as a text of its own: the host's look-up takes a writable
// text, and the record is not ours to hand out.
void copyName(const char (&from)[VARDON_TEXT_SIZE], char (&to)[VARDON_TEXT_SIZE])
{
    const std::size_t n = strnlen(from, sizeof to - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

} // namespace

bool findTowers(const standin::Sim &sim, std::vector<OBJHANDLE> &towers, std::string &error)
{
    towers.clear();
    const OBJHANDLE focus = sim.focus();
    if (focus && sameNoCase(sim.vesselClass(focus), kTowerClass)) {
        towers.push_back(focus);
    }
    for (OBJHANDLE h : sim.vessels()) {
        if (h != focus && sameNoCase(sim.vesselClass(h), kTowerClass)) {
            towers.push_back(h);
        }
    }
    if (towers.empty()) {
        error = "the scenario holds no vessel of class vardon";
        return false;
    }
    // The record is read through the tower's class: any other object would be misread.
    for (OBJHANDLE h : towers) {
        std::string why;
        const std::string file = sim.vesselModule(h, &why);
        const std::string name = sim.vesselName(h);
        if (file.empty()) {
            error = "the tower's module could not be loaded for " + name + ": " +
                    (why.empty() ? "its class file names no Module" : why);
            return false;
        }
        if (!endsWithNoCase(file, kModuleFile) || !oapiGetVesselInterface(h)) {
            error = name + " of class " + kTowerClass + " is driven by " + file +
                    ", not the tower's module";
            return false;
        }
    }
    return true;
}

int TowerProbe::nameOf(Followed &f, OBJHANDLE h)
{
    if (h != f.handle) {
        f.handle = h;
        f.name = h ? names_.intern(sim_.vesselName(h)) : NameBook::kNone;
    }
    return f.name;
}

void TowerProbe::sample(Sample &s, const Sample &before, Depth depth)
{
    s.clear();
    s[Column::t] = sim_.simt();
    s[Column::dt] = sim_.simdt();
    const VESSEL *iface = tower_ ? sim_.vesselInterface(tower_) : nullptr;
    if (!iface) {
        return;
    }
    s.present = true;
    const vardon &tw = *static_cast<const vardon *>(iface);
#define SIM_COPY_MEMBER(m) s[Column::m] = static_cast<double>(tw.m);
    SIM_TOWER_INTS(SIM_COPY_MEMBER)
    SIM_TOWER_REALS(SIM_COPY_MEMBER)
#undef SIM_COPY_MEMBER
    if (tw.floodlight[0]) {
        s[Column::floodlight_active] = tw.floodlight[0]->IsActive() ? 1 : 0;
    }
    s[Column::beacon_active] = tw.beacon[0].active ? 1 : 0;
    const bool full = depth == Depth::Full;
    // The tower captures only in its catch routine, which runs while catching is on: a
    // capture's miss reads the target and the catch point of a sample with catching on,
    // and the events of a step that began with catching on read the target after it.
    const bool catching =
        s.code(Column::catch_enabled) == 1 || before.code(Column::catch_enabled) == 1;
    if (tw.catch_attach && (full || catching)) {
        VECTOR3 pos, dir, rot;
        tw.GetAttachmentParams(tw.catch_attach, pos, dir, rot);
        s[Column::catch_x] = pos.x;
        s[Column::catch_y] = pos.y;
        s[Column::catch_z] = pos.z;
    }
    const OBJHANDLE mounted = tw.mount_attach ? tw.GetAttachmentStatus(tw.mount_attach) : nullptr;
    sampleLauncher(tw, mounted, depth, s);
    if (full || catching) {
        sampleTarget(tw, mounted, depth, s);
    }
    // What the host shows at the catch point, whatever the tower's flag says: a vessel can
    // be attached there by a scenario, and one that goes is told by name.
    const OBJHANDLE was = held_.handle;
    const int wasName = held_.name;
    const OBJHANDLE onArms = tw.catch_attach ? tw.GetAttachmentStatus(tw.catch_attach) : nullptr;
    s.held = nameOf(held_, onArms);
    if (was && was != onArms && !sim_.vesselInterface(was)) {
        s.gone = wasName;
    }
}

void TowerProbe::sampleLauncher(const vardon &tw, OBJHANDLE mounted, Depth depth, Sample &s)
{
    OBJHANDLE h = mounted ? mounted : launcher_.handle;
    const VESSEL *v = h ? sim_.vesselInterface(h) : nullptr;
    s.launcher = nameOf(launcher_, v ? h : nullptr);
    if (!v) {
        return;
    }
    // A release weighs the launcher as the sample before it left it, on the mount.
    if (depth == Depth::Full || mounted) {
        VECTOR3 thrust = {{0, 0, 0}};
        v->GetThrustVector(thrust);
        s[Column::launcher_thrust] = thrust.z;
        s[Column::launcher_weight] = v->GetMass() * tw.local_gravity;
    }
    VECTOR3 global, local;
    v->GetGlobalPos(global);
    tw.Global2Local(global, local);
    s[Column::launcher_height] = local.y;
}

void TowerProbe::sampleTarget(const vardon &tw, OBJHANDLE mounted, Depth depth, Sample &s)
{
    char name[VARDON_TEXT_SIZE];
    copyName(tw.catch_target, name);
    Candidate c;
    bool found = false;
    // An empty name names nothing: the host gives every vessel and body a name.
    if (const OBJHANDLE named = name[0] ? oapiGetObjectByName(name) : nullptr) {
        found = candidate(tw, named, c);
    } else {
        const DWORD n = oapiGetVesselCount();
        for (DWORD i = 0; i < n && !found; ++i) {
            const OBJHANDLE h = oapiGetVesselByIndex(static_cast<int>(i));
            found = h != tower_ && h != mounted && candidate(tw, h, c);
        }
    }
    s.target = nameOf(target_, c.handle);
    s[Column::target_tracked] = 0;
    if (!found) {
        return;
    }
    VECTOR3 global, local, airspeed;
    c.vessel->Local2Global(c.grapple, global);
    tw.Global2Local(global, local);
    s[Column::target_x] = local.x;
    s[Column::target_y] = local.y;
    s[Column::target_z] = local.z;
    // Below the lowest height worth chasing the sink rate decides nothing.
    if (depth == Depth::Full || local.y >= kLowestTarget_m) {
        c.vessel->GetAirspeedVector(FRAME_HORIZON, airspeed);
        s[Column::target_descent] = -airspeed.y;
        s[Column::target_tracked] = local.y >= kLowestTarget_m && -airspeed.y >= 0 ? 1 : 0;
    }
}

} // namespace sim

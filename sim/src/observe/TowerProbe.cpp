#include "observe/TowerProbe.h"

#include "module/vardon.h"
#include "operations/CatchTargetChoice.h"
#include "operations/PrefixMatch.h"
#include "run/AllocationCount.h"

namespace sim
{

namespace
{

const char kTowerClass[] = "vardon";

// Names compared as the tower compares them, without regard to letter case.
bool sameNoCase(const std::string &a, const char *b)
{
    return StartsWithNoCase(a.c_str(), b) && a.size() == std::char_traits<char>::length(b);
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
        sampleTarget(tw, s);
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

void TowerProbe::sampleTarget(const vardon &tw, Sample &s)
{
    // By the tower's own rule, as the tower would choose in its next step.
    CatchTarget c{};
    const bool high_enough = SeeCatchTarget(tw, c);
    s.target = nameOf(target_, c.vessel);
    s[Column::target_tracked] = 0;
    if (!c.vessel) {
        return;
    }
    s[Column::target_x] = c.point.x;
    s[Column::target_y] = c.point.y;
    s[Column::target_z] = c.point.z;
    s[Column::target_descent] = c.descent_mps;
    s[Column::target_tracked] = high_enough && c.descent_mps >= 0 ? 1 : 0;
}

} // namespace sim

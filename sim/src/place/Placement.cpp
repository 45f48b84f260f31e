/*
 * Carries out a Request by having the host load the scenario and doing the geometry in the tower's
 * frame. Showing only reads: each free vessel's state is turned into options. Otherwise the
 * scenario is held as ScenarioLines, moved to the new date first if asked, and then each placement
 * rewrites one vessel's block. Each stage loads a fresh Sim, from the scenario itself while the
 * lines are unchanged and from a scratch copy afterwards, so a later stage sees what the earlier
 * ones wrote.
 */
#include "Placement.h"

#include "ScenarioLines.h"
#include "standin/Frames.h"
#include "standin/Sim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <strings.h>

namespace place
{

namespace
{
const char kTowerClass[] = "vardon";
const char kCatchPoint[] = "BST";
// The step the tower is given to put its catch point where its state says, seconds.
const double kFirstStep_s = 0.01;

// tower is a handle of this sim and means nothing in another Loaded, which is why redate carries
// vessels across by name.
struct Loaded {
    explicit Loaded(const std::string &root) : sim(root) {}
    standin::Sim sim;
    OBJHANDLE tower = nullptr;
};

// " X Y Z" to the decimals given, a value that shows as zero written without its sign.
std::string shown(const VECTOR3 &v, double scale, int decimals)
{
    std::string out;
    for (double x : {v.x, v.y, v.z}) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " %.*f", decimals, x * scale);
        // A tiny negative value rounds to a signed zero: -0.0000004 at 6 decimals prints as
        // -0.000000, which reads back as zero and is printed again as 0.000000.
        if (std::fabs(std::strtod(buf, nullptr)) == 0)
            std::snprintf(buf, sizeof buf, " %.*f", decimals, 0.0);
        out += buf;
    }
    return out;
}

// "KEY X Y Z" as the host writes the free-state lines: micrometres, millionths of a degree.
std::string triple(const char *key, const VECTOR3 &v, double scale)
{
    return key + shown(v, scale, 6);
}

bool findTower(Loaded &l, const std::string &name, const std::string &file, std::string &error)
{
    for (OBJHANDLE h : l.sim.vessels()) {
        // Without a name the class decides, ignoring case, and the first match in the host's order
        // wins; a given name must match exactly, case included.
        const bool named = name.empty() ? strcasecmp(l.sim.vesselClass(h).c_str(), kTowerClass) == 0
                                        : l.sim.vesselName(h) == name;
        if (named) {
            l.tower = h;
            return true;
        }
    }
    error = name.empty() ? file + ": no vessel of class " + kTowerClass + " (name one with --tower)"
                         : file + ": no vessel \"" + name + "\" (--tower)";
    return false;
}

// Loads path, as the host reads it, and finds the tower there.
bool load(Loaded &l, const std::string &path, const std::string &tower, std::string &error)
{
    return l.sim.loadScenario(path, &error) && findTower(l, tower, path, error);
}

// A vessel as the host holds it: global place, velocity and axes, its turn in global axes;
// and the planet then.
struct Snapshot {
    standin::VesselInfo vessel;
    VECTOR3 turn;
    standin::PlanetInfo planet;
};

Snapshot snapshot(const standin::Sim &sim, OBJHANDLE h)
{
    Snapshot s;
    standin::vesselInfo(sim, h, s.vessel);
    // The rate comes in the vessel's own axes; the rotation takes it to global axes, where the
    // turns of tower and vessel can be added and subtracted.
    s.turn = mul(s.vessel.rotation, standin::vesselTurnRate(sim, h));
    standin::planetInfo(sim, s.planet);
    return s;
}

Frame frameOf(const standin::Sim &sim, OBJHANDLE tower)
{
    const Snapshot t = snapshot(sim, tower);
    Frame f;
    f.axes = t.vessel.rotation;
    f.spin = t.turn;
    f.origin = t.vessel.global_pos;
    f.origin_vel = t.vessel.global_vel;
    f.planet_pos = t.planet.global_pos;
    f.planet_vel = t.planet.global_vel;
    return f;
}

// The tower's frame of kind k at the date of the load; the catch point is looked up after
// the tower's first step (which moves it there), in the tower's own coordinates.
bool frameAt(Loaded &l, FrameKind k, Frame &out, std::string &error)
{
    // Taken before the step below, which moves the sim on from the date of the load. Callers must
    // likewise read vessels' positions and velocities before they ask for the catch frame.
    const Frame at_load = frameOf(l.sim, l.tower);
    if (k == FrameKind::Tower) {
        out = at_load;
        return true;
    }
    l.sim.step(kFirstStep_s);
    standin::VesselInfo t;
    standin::vesselInfo(l.sim, l.tower, t);
    for (const standin::AttachmentInfo &a : t.attachments)
        if (!a.toparent && strcasecmp(a.id.c_str(), kCatchPoint) == 0) {
            // The same point of the tower at the date of the scenario.
            out = at_load;
            out.origin = at_load.origin + mul(at_load.axes, a.pos);
            // The tower's turn carries the point along: at 0.001 rad/s, a 100 m arm square to the
            // axis adds 0.1 m/s to the origin's velocity.
            out.origin_vel = at_load.origin_vel + crossp(at_load.spin, mul(at_load.axes, a.pos));
            return true;
        }
    error = "--frame catch: the tower \"" + l.sim.vesselName(l.tower) + "\" has no point " +
            kCatchPoint;
    return false;
}

// Place and velocity count from the planet but stay along global axes, so a subtraction is enough.
// The turn goes back to the vessel's own axes, undoing the step in snapshot, before it becomes
// VROT.
FreeState freeStateOf(const standin::Sim &sim, OBJHANDLE h)
{
    const Snapshot v = snapshot(sim, h);
    FreeState s;
    s.rpos = v.vessel.global_pos - v.planet.global_pos;
    s.rvel = v.vessel.global_vel - v.planet.global_vel;
    s.arot = standin::arotOfRotation(v.vessel.rotation);
    s.vrot = standin::vrotOfTurnRate(tmul(v.vessel.rotation, v.turn));
    return s;
}

// Landed and attached vessels do not count, since the ground or a parent gives their place;
// neither does a handle for which vesselInfo fails.
bool isFree(const standin::Sim &sim, OBJHANDLE h)
{
    standin::VesselInfo v;
    return standin::vesselInfo(sim, h, v) && !v.landed && !v.parent;
}

std::vector<std::string> stateLines(const FreeState &s)
{
    return {triple("RPOS", s.rpos, 1), triple("RVEL", s.rvel, 1), triple("AROT", s.arot, DEG),
            triple("VROT", s.vrot, DEG)};
}

// A folder of our own (made new, so nothing else can stand in its place) for the file the
// host reads a changed scenario from.
class Scratch
{
public:
    Scratch()
    {
        std::random_device seed;
        const auto tmp = std::filesystem::temp_directory_path();
        // create_directory gives false when the name exists already, so a clash leads to another
        // random name, up to 8 times. If no try works, folder_ and path() stay empty, which
        // hostFile reports.
        for (int attempt = 0; attempt < kScratchTries && folder_.empty(); ++attempt) {
            const auto f = tmp / ("vardon-place-" + std::to_string(seed()));
            std::error_code ec;
            if (std::filesystem::create_directory(f, ec))
                folder_ = f.string();
        }
    }
    ~Scratch()
    {
        std::error_code ec;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ec);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    std::string path() const { return folder_.empty() ? "" : folder_ + "/scenario.scn"; }

private:
    static constexpr int kScratchTries = 8;
    std::string folder_;
};

// Where the host reads the lines from: the scenario itself while they are as it stands.
bool hostFile(const ScenarioLines &lines, bool changed, const Scratch &scratch, std::string &path,
              std::string &error)
{
    if (!changed) {
        path = lines.path();
        return true;
    }
    if (scratch.path().empty()) {
        error = "cannot make a scratch file in " + std::filesystem::temp_directory_path().string();
        return false;
    }
    path = scratch.path();
    // The same file is written over each time, so it holds the lines as they are at the latest
    // call.
    return lines.write(path, error);
}

// Names a scratch file's place in a message by the scenario's name instead.
std::string asScenario(std::string error, const std::string &scratch, const std::string &file)
{
    // The folder is gone by the time the message is read. Only a scratch path at the very front is
    // replaced, so the text after it then follows "a.scn (as changed)".
    if (!scratch.empty() && error.rfind(scratch, 0) == 0)
        error = file + " (as changed)" + error.substr(scratch.size());
    return error;
}

// Works in two loads: the first gives each free vessel's state relative to the tower at the old
// date, the second gives tower and planet at the new date, where those states become free states
// again. The new date has to be in the file before the second load. Landed and attached vessels
// keep their lines.
bool redate(ScenarioLines &lines, const Request &r, const Scratch &scratch, std::string &error)
{
    Loaded before(r.root);
    if (!load(before, r.scenario, r.tower, error))
        return false;
    const Frame from = frameOf(before.sim, before.tower);
    std::vector<std::pair<std::string, RelativeState>> kept;
    for (OBJHANDLE h : before.sim.vessels())
        if (h != before.tower && isFree(before.sim, h))
            kept.push_back({before.sim.vesselName(h),
                            toRelative(from, freeStateOf(before.sim, h), _V(0, 0, 0))});
    lines.setDate(r.mjd);
    std::string path;
    if (!hostFile(lines, true, scratch, path, error))
        return false;
    Loaded after(r.root);
    if (!load(after, path, r.tower, error))
        return false;
    const Frame to = frameOf(after.sim, after.tower);
    standin::PlanetInfo p;
    standin::planetInfo(after.sim, p);
    for (const auto &[name, state] : kept)
        lines.setFreeState(name, p.name, stateLines(toFree(to, state, _V(0, 0, 0))));
    return true;
}

// Looks only at points to a parent and ignores case; the first match wins, so "ARM" finds "arm_2"
// if that comes first. An empty prefix gives the vessel's origin without a search.
bool pointOf(const standin::VesselInfo &v, const std::string &prefix, VECTOR3 &out)
{
    if (prefix.empty()) {
        out = _V(0, 0, 0);
        return true;
    }
    for (const standin::AttachmentInfo &a : v.attachments)
        if (a.toparent && strncasecmp(a.id.c_str(), prefix.c_str(), prefix.size()) == 0) {
            out = a.pos;
            return true;
        }
    return false;
}

// Changes lines only as its last step, so a refused placement leaves them as they were.
bool placeOne(ScenarioLines &lines, const Request &r, const Placement &p, const std::string &path,
              std::string &error)
{
    Loaded l(r.root);
    if (!load(l, path, r.tower, error))
        return false;
    const OBJHANDLE h = l.sim.vesselByName(p.vessel);
    ShipBlock block;
    // The host must know the vessel, to give its points, and the text must have its block, which
    // is what gets rewritten.
    if (!h || !lines.findShip(p.vessel, block)) {
        error = r.scenario + ": no vessel \"" + p.vessel + "\" (--vessel)";
        return false;
    }
    if (h == l.tower) {
        error = "--vessel " + p.vessel + ": that is the tower whose frame the place is in";
        return false;
    }
    if (const int at = lines.keyLine(block, "ATTACHED")) {
        error = r.scenario + ":" + std::to_string(at) + ": " + p.vessel +
                " is attached: its parent places it (--vessel)";
        return false;
    }
    standin::VesselInfo v;
    standin::vesselInfo(l.sim, h, v);
    VECTOR3 point;
    if (!pointOf(v, p.point, point)) {
        error = "--point " + p.point + ": " + p.vessel + " (class " + v.cls +
                ") has no attachment point to a parent whose name begins so";
        return false;
    }
    Frame f;
    if (!frameAt(l, p.frame, f, error))
        return false;
    const FreeState s = toFree(f, p.state, point);
    standin::PlanetInfo planet;
    standin::planetInfo(l.sim, planet);
    // Height is judged at the placed point, not at the vessel's origin: adding the turned point to
    // rpos gives the point's distance from the planet's centre. With a radius of 6371000 m and a
    // distance of 6370990 m, below_m is 10 and the place is refused; a value of 0 passes.
    const double below_m =
        planet.radius_m - length(s.rpos + mul(standin::rotationOfArot(s.arot), point));
    if (below_m > 0) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.3f m below the ground", below_m);
        error = "--pos: that place of " + p.vessel + " is " + buf;
        return false;
    }
    lines.setFreeState(p.vessel, planet.name, stateLines(s));
    return true;
}

// Writes metres and degrees, the units parsePlaceOptions reads, so the line can be given back up
// to its rounding. A name with a space is quoted to stay one argument in a shell.
std::string told(const standin::Sim &sim, OBJHANDLE h, const RelativeState &s, FrameKind k)
{
    const std::string name = sim.vesselName(h);
    const bool blank = name.find(' ') != std::string::npos;
    return "--vessel " + (blank ? "\"" + name + "\"" : name) + " --frame " + frameName(k) +
           " --pos" + shown(s.pos, 1, 3) + " --vel" + shown(s.vel, 1, 3) + " --att" +
           shown(s.att, DEG, 3) + " --turn" + shown(s.turn, DEG, 4) + "\n";
}

bool show(const Request &r, std::string &out, std::string &error)
{
    Loaded l(r.root);
    if (!load(l, r.scenario, r.tower, error))
        return false;
    // Collected before frameAt, whose step would move the vessels on.
    std::vector<std::pair<OBJHANDLE, FreeState>> free;
    for (OBJHANDLE h : l.sim.vessels())
        if (h != l.tower && isFree(l.sim, h))
            free.push_back({h, freeStateOf(l.sim, h)});
    Frame f;
    if (!frameAt(l, r.show_frame, f, error))
        return false;
    for (const auto &[h, s] : free)
        out += told(l.sim, h, toRelative(f, s, _V(0, 0, 0)), r.show_frame);
    return true;
}
} // namespace

bool frameByName(const std::string &name, FrameKind &out)
{
    // Goes through frameName so that reading and printing share one spelling; out is untouched
    // when no name fits.
    for (FrameKind k : {FrameKind::Tower, FrameKind::Catch})
        if (name == frameName(k)) {
            out = k;
            return true;
        }
    return false;
}

const char *frameName(FrameKind f)
{
    return f == FrameKind::Catch ? "catch" : "tower";
}

bool runRequest(const Request &r, std::string &out, std::string &error)
{
    if (r.show)
        return show(r, out, error);
    ScenarioLines lines;
    if (!lines.read(r.scenario, error))
        return false;
    const Scratch scratch;
    // The date comes first, so that the placements use the tower where it stands at the new date.
    if (r.redate && !redate(lines, r, scratch, error)) {
        error = asScenario(error, scratch.path(), r.scenario);
        return false;
    }
    for (const Placement &p : r.placements) {
        std::string path;
        // With two --vessel and no --date, the first placement loads the scenario itself; its
        // change is then in the lines alone, so the second loads the scratch copy. After a new
        // date even the first needs the copy.
        if (!hostFile(lines, r.redate || &p != &r.placements.front(), scratch, path, error) ||
            !placeOne(lines, r, p, path, error)) {
            error = asScenario(error, scratch.path(), r.scenario);
            return false;
        }
    }
    out = lines.text();
    return true;
}

} // namespace place

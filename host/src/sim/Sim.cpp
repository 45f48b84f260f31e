// The driver's side: building, running and reading a world.
#include "standin/Sim.h"

#include "VesselAPI.h"
#include "classes/ModuleCache.h"
#include "classes/VesselFactory.h"
#include "core/Access.h"
#include "core/Active.h"
#include "core/LogSink.h"
#include "math/Angles.h"
#include "math/Vec.h"
#include "scenario/ScenarioLoad.h"
#include "scenario/ScenarioSave.h"
#include "vessels/Motion.h"
#include "world/Frame.h"

#include <algorithm>
#include <cmath>

namespace standin
{

namespace
{
const char *const kLogFile = "/Orbiter.log";

// Live Sims, the last made the active one.
std::vector<Sim *> &sims()
{
    // Built on first use, so a Sim made during static initialisation elsewhere still finds its
    // list ready.
    static std::vector<Sim *> s;
    return s;
}

void report(std::string *out, const std::string &msg)
{
    if (out)
        *out = msg;
}

// Landed vessels back on their places and children on their parents, after a jump in time.
void replaceAll(World &w)
{
    // Only vessels without a parent are handled here: carryChildren walks down from each one, so a
    // child is placed after its parent has its final place. Free vessels are not pinned and keep
    // their position relative to the planet.
    for (VesselRecord *v : w.vesselList())
        if (!v->link.parent) {
            if (v->landed)
                pin(w, *v);
            carryChildren(w, *v);
        }
}
} // namespace

Sim::Sim(const std::string &root)
    : w_(std::make_unique<World>(root, std::make_shared<ModuleCache>(root),
                                 std::make_shared<LogSink>(root + kLogFile)))
{
    sims().push_back(this);
    setCurrentWorld(w_.get());
}

Sim::~Sim()
{
    // The order matters: w_ is empty from here on, so this Sim must leave the list before back()
    // is asked for its world. With Sims A and B made in that order, destroying B makes A's world
    // current, while destroying A leaves B's current.
    w_.reset();
    auto &s = sims();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    setCurrentWorld(s.empty() ? nullptr : &s.back()->world());
}

Sim *Sim::active()
{
    auto &s = sims();
    return s.empty() ? nullptr : s.back();
}

const std::string &Sim::root() const
{
    return w_->root();
}

bool Sim::loadScenario(const std::string &path, std::string *error)
{
    // The new world is built beside the old one, so a failed load changes nothing here. It shares
    // the module cache and the log, and takes over the driver's settings and the state of the
    // random generator, so a seed set before loading still counts.
    auto fresh = std::make_unique<World>(w_->root(), w_->sharedModules(), w_->sharedLog());
    fresh->setWarp(w_->warp());
    fresh->particle_streams = w_->particle_streams;
    fresh->start_in_view = w_->start_in_view;
    fresh->random() = w_->random();
    fresh->after_poststeps = w_->after_poststeps;
    std::string why;
    bool ok;
    {
        CurrentWorldScope scope(fresh.get());
        ok = loadScenarioInto(*fresh, path, why);
    }
    if (!ok) {
        fresh.reset(); // its vessels go, the old world stays as it was
        CurrentWorldScope scope(w_.get());
        log(why);
        report(error, why);
        return false;
    }
    // The new world is in place and current before the old one is destroyed, so code run by that
    // destruction finds a complete world. Afterwards the current world goes back to the active
    // Sim's, which need not be this one.
    std::unique_ptr<World> old = std::move(w_);
    w_ = std::move(fresh);
    setCurrentWorld(w_.get());
    old.reset();
    setCurrentWorld(active() ? &active()->world() : nullptr);
    return true;
}

bool Sim::saveScenario(const std::string &path, std::string *error) const
{
    CurrentWorldScope scope(w_.get());
    std::string why;
    const bool ok = saveScenarioFrom(*w_, path, why);
    if (!ok)
        report(error, why);
    return ok;
}

OBJHANDLE Sim::createVessel(const std::string &name, const std::string &cls,
                            const VesselStart &start, std::string *error)
{
    CurrentWorldScope scope(w_.get());
    // Names are keys for findByName, so an empty or taken one is refused before anything is built.
    if (name.empty() || w_->findByName(name)) {
        report(error, "a vessel needs a name of its own: \"" + name + "\"");
        return nullptr;
    }
    std::string why;
    VesselRecord *v = makeVessel(*w_, name, cls, why);
    if (!v) {
        report(error, why);
        return nullptr;
    }
    v->landed = start.landed;
    if (start.landed) {
        v->lng = start.longitude_deg * kRadPerDeg;
        v->lat = start.latitude_deg * kRadPerDeg;
        setHeading(*v, start.heading_deg * kRadPerDeg);
        v->alt = start.altitude_m;
        // An altitude of exactly 0 counts as not given; any other value, negative ones included,
        // is marked as the caller's own.
        v->alt_given = start.altitude_m != 0;
    } else {
        v->rpos = start.rpos;
        v->rvel = start.rvel;
        v->rot = fromEuler(start.arot);
    }
    settleVessel(*w_, *v);
    // The handle is kept because v must not be used after postCreate: the vessel may be gone by
    // then, so it is looked up again. The handle is returned either way, and isVessel tells
    // whether it still names a vessel.
    OBJHANDLE h = v->handle;
    if (!w_->focus())
        w_->setFocus(h);
    postCreate(*v);
    if (VesselRecord *still = w_->find(h))
        showAtStart(*w_, *still);
    return h;
}

void Sim::step(double dt)
{
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps. Once ended
    // holds a text, no further frame runs.
    if (!(dt > 0) || !std::isfinite(dt) || !w_->ended.empty())
        return;
    CurrentWorldScope scope(w_.get());
    runFrame(*w_, dt * w_->warp());
}

void Sim::run(double seconds, double dt)
{
    if (!(dt > 0) || !(seconds > 0))
        return;
    // Fixed steps; the count is rounded up so that at least `seconds` pass.
    const double per_step = dt * w_->warp();
    // Here seconds means simulated time, as per_step includes the warp: 60 s at dt 0.1 and warp 10
    // make 60 steps of 1 s. The 1e-9 keeps a quotient that rounding left just above a whole
    // number, say 10.0000000000001, from adding an eleventh step.
    const long n = long(std::ceil(seconds / per_step - 1e-9));
    for (long i = 0; i < n; ++i)
        step(dt);
}

const std::string &Sim::ended() const
{
    return w_->ended;
}

double Sim::simt() const
{
    return w_->simt();
}
double Sim::simdt() const
{
    return w_->simdt();
}
double Sim::mjd() const
{
    return w_->mjd();
}

void Sim::setMJD(double mjd)
{
    if (!std::isfinite(mjd))
        return;
    CurrentWorldScope scope(w_.get());
    w_->setMJD(mjd);
    // The new date changes the planet's position and rotation, so landed vessels and attached
    // children would be left off their places without this.
    replaceAll(*w_);
}

double Sim::timeAcceleration() const
{
    return w_->warp();
}

void Sim::setTimeAcceleration(double warp)
{
    if (warp > 0 && std::isfinite(warp))
        w_->setWarp(warp);
}

void Sim::seed(std::uint64_t s)
{
    w_->random().reseed(s);
}

OBJHANDLE Sim::focus() const
{
    return w_->focus();
}

void Sim::setFocus(OBJHANDLE h)
{
    // Null clears the focus; a handle that names no vessel leaves it as it was.
    if (!h || w_->find(h))
        w_->setFocus(h);
}

std::vector<OBJHANDLE> Sim::vessels() const
{
    std::vector<OBJHANDLE> out(w_->vesselCount());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = w_->handleAt(i);
    return out;
}

OBJHANDLE Sim::vesselByName(const std::string &name) const
{
    VesselRecord *v = w_->findByName(name);
    return v ? v->handle : nullptr;
}

VESSEL *Sim::vesselInterface(OBJHANDLE h) const
{
    VesselRecord *v = w_->find(h);
    return v ? v->iface : nullptr;
}

std::string Sim::vesselName(OBJHANDLE h) const
{
    VesselRecord *v = w_->find(h);
    return v ? v->name : std::string();
}

std::string Sim::vesselClass(OBJHANDLE h) const
{
    VesselRecord *v = w_->find(h);
    return v ? v->cls : std::string();
}

std::string Sim::vesselModule(OBJHANDLE h, std::string *why) const
{
    VesselRecord *v = w_->find(h);
    if (why)
        *why = v ? v->module_error : std::string();
    return v ? v->module_file : std::string();
}

bool Sim::isVessel(OBJHANDLE h) const
{
    return h && w_->find(h);
}

void Sim::setRefuseAttach(OBJHANDLE h, bool refuse)
{
    if (VesselRecord *v = w_->find(h))
        v->refuse_attach = refuse;
}

void Sim::setRefuseAttachPoint(ATTACHMENTHANDLE point, bool refuse)
{
    if (AttachPoint *p = w_->point(point))
        p->refuse = refuse;
}

void Sim::setThrottle(OBJHANDLE h, double level)
{
    VesselRecord *v = w_->find(h);
    // A vessel without main thrust, or a level that is not finite, leaves the throttle alone.
    // Other levels are clamped, so 1.5 becomes 1.
    if (v && v->engine.max_thrust_n > 0 && std::isfinite(level))
        v->engine.throttle = std::clamp(level, 0.0, 1.0);
}

void Sim::setParticleStreams(bool on)
{
    w_->particle_streams = on;
}

double Sim::throttle(OBJHANDLE h) const
{
    VesselRecord *v = w_->find(h);
    return v ? v->engine.throttle : 0;
}

OBJHANDLE Sim::sun() const
{
    return w_->sun().handle;
}
OBJHANDLE Sim::planet() const
{
    return w_->planet().handle;
}

World &Sim::world()
{
    return *w_;
}
const World &Sim::world() const
{
    return *w_;
}

const std::vector<std::string> &Sim::logLines() const
{
    return w_->logLines();
}

void Sim::setPostStepObserver(std::function<void()> observer)
{
    // Kept in the world, so loadScenario has to copy it into the new one.
    w_->after_poststeps = std::move(observer);
}

void Sim::setLogObserver(LogObserver observer)
{
    // Set on the shared log rather than the world, so it stays in force across loadScenario
    // without being copied.
    w_->sharedLog()->observe(std::move(observer));
}

} // namespace standin

// One simulated world: time, random numbers, the bodies, the vessels, the focus and the log.
#ifndef STANDIN_CORE_WORLD_H
#define STANDIN_CORE_WORLD_H

#include "OrbiterAPI.h"
#include "bodies/Bodies.h"
#include "core/HandleIndex.h"
#include "core/PositionPool.h"
#include "core/Random.h"
#include "core/VesselList.h"
#include "input/UiState.h"
#include "text/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin
{

class VesselRecord;
struct AttachPoint;
class ModuleCache;
class ClassCache;
class ScenarioLoad;
class LogSink;

class World
{
public:
    // modules: the loaded libraries, shared by the successive worlds of one Sim.
    World(const std::string &root, std::shared_ptr<ModuleCache> modules,
          std::shared_ptr<LogSink> log);
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    const std::string &root() const { return root_; }
    double simt() const { return simt_; }
    double simdt() const { return simdt_; }
    double mjd() const { return mjd_; }
    void setMJD(double mjd);
    double mjdAt(double simt) const;
    double warp() const { return warp_; }
    void setWarp(double w) { warp_ = w; }
    Random &random() { return random_; }
    // The length of the step now being taken, from its start.
    void setStep(double simdt) { simdt_ = simdt; }
    void advanceTime(double simdt);
    // The time and the planet's state, to show a frame's start again while its post-steps run.
    struct Clock {
        double simt, mjd;
        PlanetState planet;
    };
    Clock clock() const { return {simt_, mjd_, planet_state_}; }
    void setClock(const Clock &c)
    {
        simt_ = c.simt;
        mjd_ = c.mjd;
        planet_state_ = c.planet;
    }
    // Why the simulator would have ended its session (empty while it runs): the world then
    // takes no more steps.
    std::string ended;
    // Called once a frame after every post-step, in the world as they see it: where a
    // simulator's scripts run.
    std::function<void()> after_poststeps;

    // Bodies: the sun first, then the planet.
    const Body &sun() const { return sun_; }
    const Body &planet() const { return planet_; }
    const PlanetState &planetState() const { return planet_state_; }
    const Body *body(OBJHANDLE h) const;

    // Vessels in creation order.
    OBJHANDLE focus() const { return focus_; }
    void setFocus(OBJHANDLE h) { focus_ = h; }
    std::vector<VesselRecord *> vesselList() const;
    // Index access without building a list: the module's scans ask once per vessel.
    std::size_t vesselCount() const { return vessels_.size(); }
    VesselRecord *vesselAt(std::size_t i) const
    {
        return i < vessels_.size() ? vessels_[i].record.get() : nullptr;
    }
    // The handle kept in the list itself: a scan by index touches no record.
    OBJHANDLE handleAt(std::size_t i) const
    {
        return i < vessels_.size() ? vessels_[i].handle : nullptr;
    }
    VesselRecord *find(OBJHANDLE h) const
    {
        const IndexEntry *e = by_handle_.find(h);
        return e ? e->record : nullptr;
    }
    // A vessel's position relative to the planet, found without reading its record.
    const VECTOR3 *findPosition(OBJHANDLE h) const
    {
        const IndexEntry *e = by_handle_.find(h);
        return e ? e->position : nullptr;
    }
    VesselRecord *findByName(const std::string &name) const; // case-insensitive
    // A new record with a fresh handle, appended to the list; the caller fills it.
    VesselRecord &addRecord(const std::string &name, const std::string &cls);
    // Releases the module object and forgets the record (no attachment bookkeeping).
    void destroyRecord(OBJHANDLE h);

    // Attachment points by handle, over every live vessel.
    ATTACHMENTHANDLE registerPoint(AttachPoint *p, VesselRecord *owner);
    AttachPoint *point(ATTACHMENTHANDLE h, VesselRecord **owner = nullptr) const;

    ModuleCache &modules() { return *modules_; }
    std::shared_ptr<ModuleCache> sharedModules() const { return modules_; }
    std::shared_ptr<LogSink> sharedLog() const { return log_; }
    ClassCache &classes() { return *classes_; }

    // The scenario being read or written, if any (file handles given to modules).
    ScenarioLoad *loading = nullptr;
    mutable void *saving = nullptr;

    void writeLog(const std::string &line, bool warning = false);
    const std::vector<std::string> &logLines() const;
    // The text of the scenario's BEGIN_DESC section, written back on save.
    std::string description;

    UiState ui;
    // Whether particle streams are made at all (user settings, a graphics client).
    bool particle_streams = true;
    // Whether vessels made from now on are in the camera's view from their start, and so get
    // their visual at once.
    bool start_in_view = true;

private:
    std::shared_ptr<ModuleCache> modules_;
    std::unique_ptr<ClassCache> classes_;
    std::shared_ptr<LogSink> log_;
    std::string root_;
    double simt_ = 0, simdt_ = 0, mjd_ = BodyConstants::kEpoch_mjd, warp_ = 1;
    double mjd_base_ = BodyConstants::kEpoch_mjd, simt_base_ = 0;
    Random random_;
    Body sun_, planet_;
    PlanetState planet_state_;
    // Before the vessels: their records point into it.
    PositionPool positions_;
    VesselList vessels_;
    struct IndexEntry {
        VesselRecord *record;
        const VECTOR3 *position;
    };
    HandleIndex<IndexEntry> by_handle_;
    // Names are unique in a world, letter case ignored: both ways of making a vessel
    // refuse a name already there.
    std::unordered_map<std::string, VesselRecord *, NoCaseHash, NoCaseEqual> by_name_;
    OBJHANDLE focus_ = nullptr;
    struct PointEntry {
        AttachPoint *point = nullptr;
        VesselRecord *owner = nullptr;
    };
    HandleIndex<PointEntry> points_;
};

// A fresh opaque handle, never repeated in the process, so that a handle kept past its
// object's deletion can never name a newer object.
void *newHandle();

} // namespace standin

#endif

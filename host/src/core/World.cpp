#include "core/World.h"

#include "VesselAPI.h"
#include "classes/ClassCache.h"
#include "classes/ModuleCache.h"
#include "core/Active.h"
#include "core/LogSink.h"
#include "text/Text.h"
#include "vessels/VesselRecord.h"

#include <atomic>
#include <cstdint>

namespace standin
{

void *newHandle()
{
    // Counted from a round base so that handles never look like small numbers or nulls.
    static std::atomic<std::uintptr_t> next{0x1000};
    return reinterpret_cast<void *>(next.fetch_add(kHandleStride));
}

World::World(const std::string &root, std::shared_ptr<ModuleCache> modules,
             std::shared_ptr<LogSink> log)
    : modules_(std::move(modules)), classes_(std::make_unique<ClassCache>(root)),
      log_(std::move(log)), root_(root)
{
    sun_ = {newHandle(), "Sun", BodyConstants::kSunMass_kg, BodyConstants::kSunRadius_m};
    planet_ = {newHandle(), "Earth", BodyConstants::kPlanetMass_kg, BodyConstants::kPlanetRadius_m};
    planet_state_ = planetAt(mjd_);
}

World::~World()
{
    // Modules may call back into the world while their objects are destroyed.
    CurrentWorldScope scope(this);
    while (!vessels_.empty())
        destroyRecord(vessels_[0].handle);
}

void World::setMJD(double mjd)
{
    mjd_ = mjd_base_ = mjd;
    simt_base_ = simt_;
    planet_state_ = planetAt(mjd_);
}

double World::mjdAt(double simt) const
{
    // From a fixed base, so that many small steps add no rounding drift to the date.
    return mjd_base_ + (simt - simt_base_) / BodyConstants::kSecondsPerDay;
}

void World::advanceTime(double simdt)
{
    simdt_ = simdt;
    simt_ += simdt;
    mjd_ = mjdAt(simt_);
    planet_state_ = planetAt(mjd_);
}

const Body *World::body(OBJHANDLE h) const
{
    if (h && h == sun_.handle)
        return &sun_;
    if (h && h == planet_.handle)
        return &planet_;
    return nullptr;
}

std::vector<VesselRecord *> World::vesselList() const
{
    std::vector<VesselRecord *> out;
    out.reserve(vessels_.size());
    for (std::size_t i = 0; i < vessels_.size(); ++i)
        out.push_back(vessels_[i].record.get());
    return out;
}

VesselRecord *World::findByName(const std::string &name) const
{
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
}

VesselRecord &World::addRecord(const std::string &name, const std::string &cls)
{
    auto rec = std::make_unique<VesselRecord>(positions_.take());
    rec->handle = newHandle();
    rec->name = name;
    rec->cls = cls;
    by_handle_.insert(rec->handle, {rec.get(), &rec->rpos});
    by_name_.emplace(rec->name, rec.get());
    const OBJHANDLE h = rec->handle;
    vessels_.push_back({h, std::move(rec)});
    return *vessels_[vessels_.size() - 1].record;
}

void World::destroyRecord(OBJHANDLE h)
{
    std::size_t at = vessels_.indexOf(h);
    if (at == vessels_.size())
        return;
    VesselRecord &rec = *vessels_[at].record;
    if (VESSEL2 *v2 = rec.iface2())
        if (rec.visual)
            v2->clbkVisualDestroyed(rec.visual, 0);
    if (rec.iface && rec.release) {
        VESSEL *obj = rec.iface;
        rec.release(obj);
    }
    rec.iface = nullptr;
    // Every point of the vessel is in its own two lists: a walk over all the world's points
    // would make clearing a large world take the square of its size.
    for (const auto *points : {&rec.parent_points, &rec.child_points})
        for (const auto &p : *points)
            points_.erase(p->handle);
    if (focus_ == h)
        focus_ = nullptr;
    // Find again: a module's exit may have changed the list.
    at = vessels_.indexOf(h);
    by_handle_.erase(h);
    if (auto n = by_name_.find(rec.name); n != by_name_.end() && n->second == &rec)
        by_name_.erase(n);
    if (at != vessels_.size()) {
        VECTOR3 &position = rec.rpos;
        vessels_.erase(at);
        positions_.giveBack(position);
    }
}

ATTACHMENTHANDLE World::registerPoint(AttachPoint *p, VesselRecord *owner)
{
    ATTACHMENTHANDLE h = newHandle();
    points_.insert(h, {p, owner});
    return h;
}

AttachPoint *World::point(ATTACHMENTHANDLE h, VesselRecord **owner) const
{
    const PointEntry *e = points_.find(h);
    if (!e)
        return nullptr;
    if (owner)
        *owner = e->owner;
    return e->point;
}

void World::writeLog(const std::string &line, bool warning)
{
    log_->write(line, warning);
}

const std::vector<std::string> &World::logLines() const
{
    return log_->lines();
}

} // namespace standin

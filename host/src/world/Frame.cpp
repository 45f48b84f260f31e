#include "world/Frame.h"

#include "VesselAPI.h"
#include "attachments/Attach.h"
#include "core/World.h"
#include "math/Vec.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

#include <limits>

namespace standin
{

namespace
{
// Calls fn on every vessel there when the pass starts. A module's callback may make or mark
// vessels, but deletions wait for the frame's end: the list only grows meanwhile, and its
// first entries stay where they were.
template <class Fn> void eachVessel(World &w, Fn fn)
{
    const std::size_t n = w.vesselCount();
    for (std::size_t i = 0; i < n; ++i)
        if (VesselRecord *v = w.vesselAt(i))
            fn(*v);
}

OBJHANDLE nearestOther(const World &w, const VesselRecord &from)
{
    const VECTOR3 p = globalPos(w, from);
    OBJHANDLE best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < w.vesselCount(); ++i) {
        const VesselRecord *v = w.vesselAt(i);
        if (v == &from || v->marked || !v->enable_focus)
            continue;
        const double d = length(globalPos(w, *v) - p);
        if (d < best_d) {
            best_d = d;
            best = v->handle;
        }
    }
    return best;
}

void deleteOne(World &w, VesselRecord &v)
{
    detachFromParent(w, v, 0);
    for (auto &cp : v.child_points)
        detach(w, v, *cp, 0);
    if (w.focus() == v.handle) {
        w.setFocus(nearestOther(w, v));
        // The simulator gives up when no other vessel can take the focus: its session ends.
        if (!w.focus() && w.ended.empty()) {
            w.ended = "the focus vessel " + v.name +
                      " was deleted and no other vessel can take the focus: the session ends";
            w.writeLog(w.ended, true);
        }
    }
    w.destroyRecord(v.handle);
}

// The post-steps see the frame's start, as the simulator's do: it moves the vessels to the
// step's end only once they have run. The airspeed is the exception: the simulator reads it
// from the surface state it worked out for the step's end.
void showStart(World &w, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (VesselRecord *v = w.vesselAt(i)) {
            v->step_end = v->pose();
            v->air_end = airspeed(w, *v);
            v->air_held = true;
            v->setPose(v->step_start);
        }
}

// A vessel that a post-step placed itself (a release, a new attachment, a scenario line)
// stays where that put it.
void showEnd(World &w, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (VesselRecord *v = w.vesselAt(i)) {
            v->air_held = false;
            if (v->pose() == v->step_start)
                v->setPose(v->step_end);
        }
}
} // namespace

void runFrame(World &w, double simdt)
{
    // The pre-step is told the time at the step's start, the post-step the time it leads to.
    const double start = w.simt(), start_mjd = w.mjd();
    const double simt = start + simdt;
    const double mjd = w.mjdAt(simt);
    w.setStep(simdt);
    eachVessel(w, [&](VesselRecord &v) {
        if (VESSEL2 *v2 = v.iface2())
            v2->clbkPreStep(start, simdt, start_mjd);
    });
    eachVessel(w, [&](VesselRecord &v) { evaluateThrust(v, simdt); });
    const std::size_t n = w.vesselCount();
    eachVessel(w, [](VesselRecord &v) { v.step_start = v.pose(); });
    const World::Clock at_start = w.clock();
    w.advanceTime(simdt);
    moveAll(w, simdt);
    eachVessel(w, [&](VesselRecord &v) { v.effects.sample(simt); });
    const World::Clock at_end = w.clock();
    showStart(w, n);
    w.setClock(at_start);
    eachVessel(w, [&](VesselRecord &v) {
        if (VESSEL2 *v2 = v.iface2())
            v2->clbkPostStep(simt, simdt, mjd);
    });
    if (w.after_poststeps)
        w.after_poststeps();
    w.setClock(at_end);
    showEnd(w, n);
    deleteMarked(w);
}

void deleteMarked(World &w)
{
    // A module's exit may mark more vessels: go on until none is left.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < w.vesselCount(); ++i)
            if (VesselRecord *v = w.vesselAt(i); v->marked) {
                deleteOne(w, *v);
                again = true;
                break;
            }
    }
}

} // namespace standin

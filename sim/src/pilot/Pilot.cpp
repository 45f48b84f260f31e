/*
 * Carries out a script's timed actions against the simulator and keeps throttles moving between
 * them. act walks the script in order, performing what is due and logging each action done;
 * perform may leave a ramp or a descent guidance behind, which fly then works through step by step
 * until it is finished. A vessel's throttle has one source at a time, because a new throttle or
 * guide action first drops the old ones. The cursor through the script does not go back, so the
 * actions must be sorted by time.
 */
#include "pilot/Pilot.h"

#include "pilot/MainEngine.h"

#include "standin/Controls.h"

#include <algorithm>

namespace sim
{

namespace
{

// An action is due once the simulation time has come within this of its time, seconds,
// so that sums of steps that fall just short of a round time still meet it.
const double kTimeSlack_s = 1e-6;

struct Modifier {
    DWORD key;
    unsigned bit;
};
const Modifier kModifiers[] = {
    {OAPI_KEY_LSHIFT, standin::MOD_LSHIFT},     {OAPI_KEY_RSHIFT, standin::MOD_RSHIFT},
    {OAPI_KEY_LCONTROL, standin::MOD_LCONTROL}, {OAPI_KEY_RCONTROL, standin::MOD_RCONTROL},
    {OAPI_KEY_LALT, standin::MOD_LALT},         {OAPI_KEY_RALT, standin::MOD_RALT},
};

unsigned modifierBits(const std::vector<DWORD> &held)
{
    unsigned bits = standin::MOD_NONE;
    for (DWORD k : held) {
        for (const Modifier &m : kModifiers) {
            if (m.key == k) {
                bits |= m.bit;
            }
        }
    }
    return bits;
}

std::string count(std::size_t n, const char *one, const char *many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

// The simulator, script, log and record are kept by reference and must outlive the pilot; lua may
// be null.
Pilot::Pilot(standin::Sim &sim, const Script &script, OBJHANDLE reference, EventLog &log,
             Record &record, bool ends, LuaPilot *lua)
    : sim_(sim), script_(script), reference_(reference), log_(log), record_(record), ends_(ends),
      lua_(lua)
{
}

bool Pilot::act(double simt, bool &ran, std::string &error)
{
    ran = false;
    // Stops at the first action not yet due, and right after an end action that took effect, even
    // if more share its time. With the slack, an action at 10 s runs at 9.9999999 s.
    while (!ended_ && next_ < script_.actions.size() &&
           script_.actions[next_].t <= simt + kTimeSlack_s) {
        // The cursor moves on before the action is tried, so a failed one is not repeated by a
        // later call.
        const Action &a = script_.actions[next_++];
        std::string detail, why;
        if (lua_) {
            lua_->before(sim_);
        }
        // A failure ends the call, yet actions done before it stay logged and ran stays true for
        // them.
        if (!perform(a, simt, detail, why)) {
            error = lineMessage(script_.file, a.line, why);
            return false;
        }
        if (lua_) {
            lua_->played(a, sim_);
        }
        Event e;
        e.t = simt;
        e.event = "pilot";
        e.detail = detail.empty() ? a.source : a.source + " (" + detail + ")";
        e.words.emplace_back("action", a.source);
        e.numbers.emplace_back("line", a.line);
        log_.add(e);
        ran = true;
    }
    return true;
}

OBJHANDLE Pilot::vessel(const Action &a, std::string &error) const
{
    const OBJHANDLE h = sim_.vesselByName(a.text);
    if (!h) {
        error = "no vessel named '" + a.text + "'";
    }
    return h;
}

// Drops both the ramps and the guidance of the vessel, else fly would overwrite the newly set
// throttle at the next step.
void Pilot::forget(OBJHANDLE vessel)
{
    ramps_.erase(std::remove_if(ramps_.begin(), ramps_.end(),
                                [vessel](const Ramp &r) { return r.vessel == vessel; }),
                 ramps_.end());
    guided_.erase(
        std::remove_if(guided_.begin(), guided_.end(),
                       [vessel](const DescentGuidance &g) { return g.vessel() == vessel; }),
        guided_.end());
}

bool Pilot::perform(const Action &a, double simt, std::string &detail, std::string &error)
{
    switch (a.kind) {
    case ActionKind::Key: {
        const int result = standin::tapKey(sim_, a.key, modifierBits(a.held));
        // An undelivered key fails the script, while a key that was delivered but not taken is
        // only noted in the log.
        if (result == standin::KEY_NOT_DELIVERED) {
            error = standin::inputBox(sim_).open ? "the key went nowhere: an input box is open"
                                                 : "the key went nowhere: no vessel has the focus";
            return false;
        }
        if (result == 0) {
            detail = "not taken by " + sim_.vesselName(sim_.focus());
        }
        return true;
    }
    case ActionKind::Confirm:
        if (!standin::inputBox(sim_).open) {
            error = "no input box is open to confirm";
            return false;
        }
        if (!standin::confirmInputBox(sim_, a.text)) {
            detail = "refused: the box stays open";
        }
        return true;
    case ActionKind::Dismiss:
        if (!standin::dismissInputBox(sim_)) {
            error = "no input box is open to dismiss";
            return false;
        }
        return true;
    case ActionKind::Throttle: {
        const OBJHANDLE h = vessel(a, error);
        if (!h) {
            return false;
        }
        forget(h);
        // Only a positive duration makes a ramp, since ramp divides by it; it starts from the
        // throttle as it is now.
        if (a.b > 0) {
            ramps_.push_back({h, sim_.throttle(h), a.a, simt, simt + a.b});
        } else {
            sim_.setThrottle(h, a.a);
        }
        return true;
    }
    case ActionKind::Warp:
        sim_.setTimeAcceleration(a.a);
        return true;
    case ActionKind::Save:
        return sim_.saveScenario(a.text, &error);
    case ActionKind::Hud: {
        HudShot shot;
        shot.t = simt;
        shot.hud = standin::drawHUD(sim_, static_cast<int>(a.a), static_cast<int>(a.b), a.mode);
        const std::size_t own = static_cast<std::size_t>(
            std::count_if(shot.hud.texts.begin(), shot.hud.texts.end(),
                          [](const standin::HudText &t) { return !t.host; }));
        detail = shot.hud.drawn
                     ? count(own, "line", "lines") + " from " + sim_.vesselName(sim_.focus())
                 : a.mode == HUD_NONE ? "mode 0 is no HUD: nothing drawn"
                                      : "no focus vessel to draw for";
        record_.huds.push_back(shot);
        return true;
    }
    case ActionKind::Focus: {
        const OBJHANDLE h = vessel(a, error);
        if (!h) {
            return false;
        }
        sim_.setFocus(h);
        return true;
    }
    case ActionKind::Guide: {
        const OBJHANDLE h = vessel(a, error);
        if (!h) {
            return false;
        }
        const double thrust = mainEngineThrust(sim_, h);
        const std::string cls = sim_.vesselClass(h);
        // Also turns away an engine that does not push along +z, for which the thrust comes back
        // as 0.
        if (!(thrust > 0)) {
            error = "vessel '" + a.text + "' (class " + cls + ") has no MaxMainThrust to fly on";
            return false;
        }
        forget(h);
        guided_.emplace_back(h, reference_, a.a, a.b, thrust);
        return true;
    }
    case ActionKind::End:
        // The action is still logged, and the actions after it still run.
        if (!ends_) {
            detail = "passed over: the run has an end time of its own";
            return true;
        }
        ended_ = true;
        return true;
    }
    return true;
}

void Pilot::fly(double simt)
{
    ramp(simt);
    // steer sets the throttle and returns false once done, so one pass both flies the guided
    // vessels and drops the finished ones.
    guided_.erase(std::remove_if(guided_.begin(), guided_.end(),
                                 [this](DescentGuidance &g) { return !g.steer(sim_); }),
                  guided_.end());
}

void Pilot::ramp(double simt)
{
    for (const Ramp &r : ramps_) {
        if (sim_.isVessel(r.vessel)) {
            // u is the share of the ramp done: from 0.2 to 1 over 4 s, begun at 10 s, gives u =
            // 0.5 and throttle 0.6 at 12 s.
            const double u = std::clamp((simt - r.t0) / (r.t1 - r.t0), 0.0, 1.0);
            sim_.setThrottle(r.vessel, r.from + (r.to - r.from) * u);
        }
    }
    // Removal comes after the setting, so the call that reaches t1 still writes the full target
    // first.
    ramps_.erase(std::remove_if(ramps_.begin(), ramps_.end(),
                                [this, simt](const Ramp &r) {
                                    return simt >= r.t1 || !sim_.isVessel(r.vessel);
                                }),
                 ramps_.end());
}

} // namespace sim

/*
 * Records the actions of a run as lines of a Lua table and writes them out as a script at the end.
 * The attachments are noted before an action takes effect and the action is turned into a line
 * after it, so that what an input box attached can be found by comparing the two. Actions the
 * simulator's scripts cannot carry out become notes, so the written script still tells of them.
 */
#include "output/LuaPilot.h"

#include "output/Formatted.h"
#include "output/OutputFile.h"
#include "pilot/MainEngine.h"

#include <algorithm>
#include <utility>

namespace sim
{

namespace
{

// A Lua string literal: quotes, backslashes and control characters escaped, so that no
// name or text of a script can end the literal or the line early.
std::string luaString(const std::string &s)
{
    std::string out = "\"";
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            // Lua reads up to three decimal digits after the backslash, so the zeros matter: a
            // line feed followed by "5" becomes \0105, read as \010 and then 5. Bytes from 0x80 up
            // pass unchanged.
            out += formatted("\\%03u", u);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Exact enough to give the simulator the numbers the run used.
std::string number(double v)
{
    // Seventeen significant digits bring a double back to the same value; 0.1 is written as
    // 0.10000000000000001.
    return formatted("%.17g", v);
}

std::string entry(double t, const std::string &rest)
{
    return formatted("  {%s, ", number(t).c_str()) + rest + "},";
}

// The index of a point among the vessel's points of its kind.
int pointIndex(const standin::VesselInfo &info, std::size_t at)
{
    // Points towards a parent and points towards a child are numbered apart. In a list of parent,
    // child, parent, the last one has index 1, not 2.
    const bool toparent = info.attachments[at].toparent;
    return static_cast<int>(std::count_if(
        info.attachments.begin(), info.attachments.begin() + at,
        [toparent](const standin::AttachmentInfo &a) { return a.toparent == toparent; }));
}

} // namespace

LuaPilot::LuaPilot(const Script &script, std::string tower)
    : source_(script.file), tower_(std::move(tower))
{
}

std::vector<LuaPilot::Hold> LuaPilot::holds(const standin::Sim &sim)
{
    std::vector<Hold> out;
    for (const OBJHANDLE h : sim.vessels()) {
        standin::VesselInfo parent;
        if (!standin::vesselInfo(sim, h, parent)) {
            continue;
        }
        for (std::size_t i = 0; i < parent.attachments.size(); ++i) {
            const standin::AttachmentInfo &point = parent.attachments[i];
            standin::VesselInfo child;
            if (point.toparent || !point.attached ||
                !standin::vesselInfo(sim, point.attached, child)) {
                continue;
            }
            for (std::size_t j = 0; j < child.attachments.size(); ++j) {
                // A hold is listed from the parent's side and only when the child has a point that
                // leads back to this parent, since an entry needs the index of both ends.
                if (child.attachments[j].toparent && child.attachments[j].attached == h) {
                    out.push_back(
                        {parent.name, child.name, pointIndex(parent, i), pointIndex(child, j)});
                }
            }
        }
    }
    return out;
}

void LuaPilot::before(const standin::Sim &sim)
{
    // Must run before the action is carried out; a later snapshot would already hold the new
    // attachment, and Confirm would find nothing to write.
    before_ = holds(sim);
}

void LuaPilot::played(const Action &a, const standin::Sim &sim)
{
    // The quoting also protects this trailing Lua comment: a line break in the source text is
    // escaped and cannot end it.
    const std::string what = "-- " + luaString(a.source);
    const auto note = [&](const std::string &why) {
        lines_.push_back(entry(a.t, "\"note\", " + luaString(a.source + ": " + why)));
    };
    switch (a.kind) {
    case ActionKind::Key: {
        std::string keys = formatted("\"key\", %lu", static_cast<unsigned long>(a.key));
        for (const DWORD m : a.held) {
            keys += formatted(", %lu", static_cast<unsigned long>(m));
        }
        lines_.push_back(entry(a.t, keys) + " " + what);
        return;
    }
    case ActionKind::Confirm: {
        bool any = false;
        // An input box leaves no direct trace of what it did, so whatever is attached now and was
        // not before is taken as its effect. Both point indices are compared, so a vessel moved to
        // another point counts as new.
        for (const Hold &h : holds(sim)) {
            const bool old = std::any_of(before_.begin(), before_.end(), [&h](const Hold &b) {
                return b.parent == h.parent && b.child == h.child &&
                       b.parent_point == h.parent_point && b.child_point == h.child_point;
            });
            if (!old) {
                lines_.push_back(entry(a.t, formatted("\"attach\", %s, %d, %s, %d",
                                                      luaString(h.parent).c_str(), h.parent_point,
                                                      luaString(h.child).c_str(), h.child_point)) +
                                 " " + what + ", as the box did");
                any = true;
            }
        }
        if (!any) {
            note("a script cannot type into an input box, and this one attached nothing");
        }
        return;
    }
    case ActionKind::Throttle:
        lines_.push_back(entry(a.t, "\"throttle\", " + luaString(a.text) + ", " + number(a.a) +
                                        ", " + number(a.b)) +
                         " " + what);
        return;
    case ActionKind::Warp:
        lines_.push_back(entry(a.t, "\"warp\", " + number(a.a)) + " " + what);
        return;
    case ActionKind::Guide: {
        // The thrust does not come from the script: it is read from the vessel as it stands when
        // the action is played.
        const double thrust = mainEngineThrust(sim, sim.vesselByName(a.text));
        lines_.push_back(entry(a.t, "\"guide\", " + luaString(a.text) + ", " + number(a.a) + ", " +
                                        number(a.b) + ", " + number(thrust)) +
                         " " + what);
        return;
    }
    case ActionKind::End:
        lines_.push_back(entry(a.t, "\"end\""));
        // Keeps write from adding a second end.
        ended_ = true;
        return;
    case ActionKind::Hud:
        // The simulator draws its own HUD; the run's drawings are the runner's record.
        lines_.push_back("  " + what);
        return;
    case ActionKind::Dismiss:
        note("a script cannot close an input box");
        return;
    case ActionKind::Save:
        note("the simulator's scripts cannot save a scenario");
        return;
    case ActionKind::Focus:
        note("the simulator's scripts cannot move the focus");
        return;
    }
}

bool LuaPilot::write(const std::string &path, double end_s, std::string &error) const
{
    OutputFile out;
    if (!out.open(path, "the Lua pilot", error)) {
        return false;
    }
    std::fprintf(out.get(),
                 "-- The pilot script %s as vardon-sim played it, for the simulator's own\n"
                 "-- scenario scripting: Script/VardonPilot/pilot.lua plays it there.\n"
                 "dofile(\"./Script/VardonPilot/pilot.lua\").play{\n"
                 "  tower = %s,\n",
                 luaString(source_).c_str(), luaString(tower_).c_str());
    for (const std::string &line : lines_) {
        std::fprintf(out.get(), "%s\n", line.c_str());
    }
    // A script without an end of its own gets one at end_s, so the table closes with an end entry
    // even when nothing was played.
    if (!ended_) {
        std::fprintf(out.get(), "%s\n", entry(end_s, "\"end\"").c_str());
    }
    std::fprintf(out.get(), "}\n");
    return out.close(error);
}

} // namespace sim

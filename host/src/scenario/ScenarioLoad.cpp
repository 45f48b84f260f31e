/*
 * Loads a scenario file into a world. The lines are first split into sections, which yield the
 * date, the description, the focus and the line range of each vessel block; then the vessels are
 * made in file order, each reading its own block through nextline. Attachments wait until all
 * vessels are made and settled, and focus, carried vessels, post-creation and visuals follow in
 * that order. The first error is kept with its line number and ends the load.
 */
#include "scenario/ScenarioLoad.h"

#include "VesselAPI.h"
#include "attachments/Attach.h"
#include "classes/VesselFactory.h"
#include "core/World.h"
#include "scenario/DefaultState.h"
#include "text/Text.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace standin
{

namespace
{
std::string tooLong()
{
    return "line too long (at most " + std::to_string(kLineCapacity - 1) + " characters)";
}

// The simulator reads a vessel's name:class line and the lines of the environment and focus
// into buffers of kLineCapacity, and at a longer line quietly stops reading that section
// (losing the vessel and every one after it). Such a line is refused here, with its number.
bool fitsReader(ScenarioLoad &load, std::size_t index)
{
    // The raw line is measured, comment included, whereas nextline measures what is left after the
    // comment is stripped. index counts from 0, the reported line from 1.
    if (load.lines()[index].size() < kLineCapacity)
        return true;
    load.failAt(int(index + 1), tooLong());
    return false;
}
} // namespace

// Gives the next non-empty line of the current block, without its comment. The pointer leads into
// buf_, which the next call overwrites, so a caller that wants to keep the text must copy it.
// After a failure it returns false, which also ends a module's reading loop.
bool ScenarioLoad::nextline(char *&line)
{
    while (!failed() && cursor_ < end_) {
        // The cursor moves on before the line is examined: from cursor 4 it becomes 5, line_ is 5,
        // and the text is lines_[4].
        line_ = int(++cursor_);
        const std::string t = stripComment(lines_[cursor_ - 1]);
        if (t.empty())
            continue;
        if (t.size() >= kLineCapacity) {
            fail(tooLong());
            break;
        }
        // The length test above leaves room for the closing zero that is copied along.
        std::memcpy(buf_, t.c_str(), t.size() + 1);
        line = buf_;
        return true;
    }
    return false;
}

// The range is half open: end is the index of the block's END line, which nextline therefore does
// not hand out.
void ScenarioLoad::beginBlock(std::size_t first, std::size_t end)
{
    cursor_ = first;
    end_ = end;
}

void ScenarioLoad::failAt(int line, const std::string &what)
{
    // Only the first error is kept, since later ones may merely follow from it.
    if (error_.empty())
        error_ = file_ + ":" + std::to_string(line) + ": " + what;
}

namespace
{
struct ShipBlock {
    std::size_t header; // index of the "name:class" line
    std::size_t end;    // index of its END line
};

// What the first pass gathers before a vessel is made. has_date tells a missing date, which leaves
// the world's time alone, from a date of 0.
struct Sections {
    bool has_date = false;
    double mjd = 0;
    std::string focus, description;
    std::vector<ShipBlock> ships;
};

// Index of the first line at or after from whose trimmed text starts with tag, or npos.
std::size_t findTag(const std::vector<std::string> &lines, std::size_t from, const std::string &tag,
                    bool exact)
{
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string t = stripComment(lines[i]);
        if (exact ? equalNoCase(t, tag) : startsWithNoCase(t, tag))
            return i;
    }
    return std::string::npos;
}

// Lines other than Date are passed over, though their length is still checked. Of several Date
// lines the last one counts.
bool readEnvironment(ScenarioLoad &load, std::size_t first, std::size_t end, Sections &s)
{
    for (std::size_t i = first; i < end; ++i) {
        if (!fitsReader(load, i))
            return false;
        const std::string t = stripComment(load.lines()[i]);
        const std::vector<std::string> w = words(t);
        if (w.empty() || !equalNoCase(w[0], "Date"))
            continue;
        double mjd;
        if (w.size() != 3 || !equalNoCase(w[1], "MJD") || !readNumbers(w[2], &mjd, 1)) {
            load.failAt(int(i + 1), "expected \"Date MJD <days>\"");
            return false;
        }
        s.has_date = true;
        s.mjd = mjd;
    }
    return true;
}

bool readShips(ScenarioLoad &load, std::size_t first, std::size_t end, Sections &s)
{
    const auto &lines = load.lines();
    for (std::size_t i = first; i < end; ++i) {
        if (stripComment(lines[i]).empty())
            continue;
        if (!fitsReader(load, i))
            return false;
        // The search runs to the end of the file, so an END found at or past end lies outside this
        // section and counts as missing.
        const std::size_t close = findTag(lines, i + 1, "END", true);
        if (close == std::string::npos || close >= end) {
            load.failAt(int(i + 1), "vessel block without END");
            return false;
        }
        s.ships.push_back({i, close});
        // Goes on after the block's END, as the loop adds one; the lines between are left for
        // readVesselBlock.
        i = close;
    }
    return true;
}

// The sections the host reads; each ends at its own END_ tag.
const char *const kOwnSections[] = {"DESC", "ENVIRONMENT", "FOCUS", "SHIPS"};

// Finds the sections, in any order; unknown sections are skipped whole.
bool readSections(ScenarioLoad &load, Sections &s)
{
    const auto &lines = load.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = stripComment(lines[i]);
        if (!startsWithNoCase(t, "BEGIN_"))
            continue;
        // Drops the six characters of "BEGIN_", so BEGIN_SHIPS gives SHIPS.
        const std::string tag = words(t)[0].substr(6);
        const bool own = std::any_of(std::begin(kOwnSections), std::end(kOwnSections),
                                     [&tag](const char *s) { return equalNoCase(tag, s); });
        // A plugin's block, as the simulator writes it, ends at a bare END.
        const std::size_t end = own ? findTag(lines, i + 1, "END_" + tag, false)
                                    : std::min(findTag(lines, i + 1, "END_" + tag, false),
                                               findTag(lines, i + 1, "END", true));
        // npos is the largest value of its type, so the min above picks whichever ending comes
        // first and gives npos only when neither is found.
        if (end == std::string::npos) {
            load.failAt(int(i + 1), words(t)[0] + " without END_" + tag + (own ? "" : " or END"));
            return false;
        }
        if (equalNoCase(tag, "DESC")) {
            for (std::size_t k = i + 1; k < end; ++k)
                s.description += lines[k] + "\n";
        } else if (equalNoCase(tag, "ENVIRONMENT")) {
            if (!readEnvironment(load, i + 1, end, s))
                return false;
        } else if (equalNoCase(tag, "FOCUS")) {
            for (std::size_t k = i + 1; k < end; ++k) {
                if (!fitsReader(load, k))
                    return false;
                const std::string f = stripComment(lines[k]);
                // A bare "Ship" names nobody and leaves the focus as it was; "Ship Alpha" gives
                // Alpha.
                if (startsWithNoCase(f, "Ship") && f.size() > 4)
                    s.focus = trim(f.substr(4));
            }
        } else if (equalNoCase(tag, "SHIPS")) {
            if (!readShips(load, i + 1, end, s))
                return false;
        }
        // Jumps to the closing tag, so a BEGIN_ inside a section does not start another one.
        i = end;
    }
    return true;
}

bool readVesselBlock(World &w, ScenarioLoad &load, const ShipBlock &b)
{
    const std::string header = stripComment(load.lines()[b.header]);
    const int line = int(b.header + 1);
    const std::size_t colon = header.find(':');
    // The split is at the first colon. Without one, substr takes the whole header as the name and
    // the class stays empty, which is refused below.
    const std::string name = trim(header.substr(0, colon));
    const std::string cls = colon == std::string::npos ? "" : trim(header.substr(colon + 1));
    if (name.empty() || cls.empty()) {
        load.failAt(line, "expected \"name:class\"");
        return false;
    }
    // Focus and attachments look vessels up by name, so a name must be unique.
    if (w.findByName(name)) {
        load.failAt(line, "a second vessel named \"" + name + "\"");
        return false;
    }
    std::string why;
    VesselRecord *v = makeVessel(w, name, cls, why);
    if (!v) {
        load.failAt(line, "vessel class \"" + cls + "\" cannot be made: " + why);
        return false;
    }
    // Must be set before the block is read: ParseScenarioLineEx reports errors to the load, and
    // puts off settling the vessel, only while current is the vessel it is called on.
    load.current = v;
    load.beginBlock(b.header + 1, b.end);
    // As the simulator does: a scenario's vessel starts with empty tanks, and only its
    // PRPLEVEL (or FUEL) line fills them.
    v->engine.propellant_kg = 0;
    // A VESSEL2 module may read its block itself. The load serves as the file handle, which
    // oapiReadScenario_nextline compares with the world's loading pointer, and again as the
    // status.
    if (VESSEL2 *v2 = v->iface2())
        v2->clbkLoadStateEx(&load, &load);
    else
        readDefaultState(*v->iface, &load, &load);
    load.current = nullptr;
    // The loading callbacks return nothing, so a bad line shows only in the load's error.
    return !load.failed();
}

// Runs after the last block, so a vessel may name a parent that stands further down the file. Each
// entry kept its line number for the messages here.
bool makeAttachments(World &w, ScenarioLoad &load)
{
    for (const PendingAttachment &a : load.attachments) {
        VesselRecord *child = w.find(a.child);
        VesselRecord *parent = w.findByName(a.parent);
        if (!child || !parent) {
            load.failAt(a.line, "ATTACHED names no vessel \"" + a.parent + "\"");
            return false;
        }
        // The indices come straight from the file. The child's counts in its parent_points, the
        // parent's in its child_points; with two points, 0 and 1 pass and 2 is refused.
        if (a.parent_point >= parent->child_points.size() ||
            a.child_point >= child->parent_points.size()) {
            load.failAt(a.line, "ATTACHED names an attachment point that does not exist");
            return false;
        }
        if (!attach(w, *parent, *parent->child_points[a.parent_point], *child,
                    *child->parent_points[a.child_point])) {
            load.failAt(a.line, "ATTACHED would attach a vessel to itself or to one it carries");
            return false;
        }
    }
    return true;
}
} // namespace

bool loadScenarioInto(World &w, const std::string &path, std::string &error)
{
    std::ifstream in(path, std::ios::binary); // the same bytes on every platform
    if (!in) {
        error = path + ": cannot open the scenario file";
        return false;
    }
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        // Read as bytes, a file written on Windows keeps its line ends' carriage returns.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines.push_back(l);
    }
    ScenarioLoad load(path, std::move(lines));
    // Lets the scenario functions that modules call find this load. It points to a local object,
    // so it is reset below before either return.
    w.loading = &load;
    Sections s;
    bool ok = readSections(load, s);
    // The date is set before the first vessel is made.
    if (ok && s.has_date)
        w.setMJD(s.mjd);
    w.description = s.description;
    for (std::size_t i = 0; ok && i < s.ships.size(); ++i)
        ok = readVesselBlock(w, load, s.ships[i]);
    if (ok) {
        // Settling was put off while the lines were read, as they may come in any order; it is
        // done for all vessels before one is attached to another.
        for (VesselRecord *v : w.vesselList())
            settleVessel(w, *v);
        ok = makeAttachments(w, load);
    }
    w.loading = nullptr;
    if (!ok) {
        error = load.error();
        return false;
    }
    // An unknown or missing focus name falls back to the first vessel, and a scenario without
    // vessels gets a null focus.
    VesselRecord *focus = w.findByName(s.focus);
    const auto list = w.vesselList();
    w.setFocus(focus ? focus->handle : (list.empty() ? nullptr : list.front()->handle));
    // Starts only at vessels that hang on no other, the roots of the attachment trees.
    for (VesselRecord *v : list)
        if (!v->link.parent)
            carryChildren(w, *v);
    // Comes after attachments and focus, so a vessel's post-creation step finds the whole scenario
    // in place.
    for (VesselRecord *v : list)
        postCreate(*v);
    // The list is fetched afresh, so a vessel added or removed during the step above is accounted
    // for.
    for (VesselRecord *v : w.vesselList())
        showAtStart(w, *v);
    return true;
}

} // namespace standin

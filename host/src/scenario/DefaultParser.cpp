// The host's parser of a vessel's standard scenario lines (ParseScenarioLineEx).
#include "VesselAPI.h"
#include "classes/VesselFactory.h"
#include "core/Access.h"
#include "math/Angles.h"
#include "math/Vec.h"
#include "scenario/DefaultState.h"
#include "scenario/ScenarioLoad.h"
#include "text/Text.h"
#include "vessels/Motion.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace standin;

namespace
{
struct Context {
    World &world;
    VesselRecord &vessel;
    ScenarioLoad *load; // null when a module parses outside a scenario load
};

// An index of a tank, thruster or point: a number that an unsigned index can hold.
bool readIndex(const std::string &text, unsigned &out)
{
    double v;
    if (!readNumbers(text, &v, 1) || v < 0 || v > double(std::numeric_limits<unsigned>::max()))
        return false;
    out = unsigned(v);
    return true;
}

// "i:value" pairs; calls set(i, value) for each. False when one is malformed.
template <class Set> bool readIndexed(const std::string &rest, Set set)
{
    const std::vector<std::string> items = words(rest);
    if (items.empty())
        return false;
    for (const std::string &item : items) {
        const std::size_t colon = item.find(':');
        unsigned i;
        double v;
        if (colon == std::string::npos || !readIndex(item.substr(0, colon), i) ||
            !readNumbers(item.substr(colon + 1), &v, 1))
            return false;
        set(i, v);
    }
    return true;
}

bool parseStatus(Context &c, const std::string &rest)
{
    const std::vector<std::string> w = words(rest);
    if (w.empty() || (w.size() > 1 && !equalNoCase(w[1], c.world.planet().name)))
        return false;
    if (equalNoCase(w[0], "Landed")) {
        c.vessel.landed = true;
        c.vessel.arot_set = false; // an AROT before this line does not count
    } else if (equalNoCase(w[0], "Orbiting"))
        c.vessel.landed = false;
    else
        return false;
    return true;
}

bool parsePos(Context &c, const std::string &rest)
{
    double v[2];
    if (!readNumbers(rest, v, 2))
        return false;
    c.vessel.lng = v[0] * kRadPerDeg;
    c.vessel.lat = v[1] * kRadPerDeg;
    return true;
}

bool parseHeading(Context &c, const std::string &rest)
{
    double h;
    if (!readNumbers(rest, &h, 1))
        return false;
    setHeading(c.vessel, h * kRadPerDeg);
    return true;
}

bool parseAlt(Context &c, const std::string &rest)
{
    if (!c.vessel.landed) {
        // The simulator would take the height as the free vessel's turn rate about x;
        // differs: the line is left out, with a word in the log.
        if (c.load)
            log(c.load->where() + ": ALT is for a landed vessel; line ignored");
        return true;
    }
    return readNumbers(rest, &c.vessel.alt_line, 1);
}

std::string shortNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Where a line stands, for a warning: its file and line while loading, else its vessel.
std::string whereOf(const Context &c)
{
    return c.load ? c.load->where() : "vessel " + c.vessel.name;
}

// A tank's fill as a share of its size; a vessel without a tank keeps none. What cannot be
// meant (a tank the class does not have, a share beyond 0..1) is told, and the line still
// read as the simulator reads it.
void setFuelLevel(Context &c, const char *key, unsigned tank, double level)
{
    MainEngine &e = c.vessel.engine;
    if (!e.has_tank || tank != 0) {
        warn(whereOf(c) + ": " + key + " for tank " + std::to_string(tank) + ", but " +
             c.vessel.name + " (class " + c.vessel.cls + ") has " +
             (e.has_tank ? "only tank 0" : "no tank") + "; passed over");
        return;
    }
    if (!(level >= 0 && level <= 1))
        warn(whereOf(c) + ": " + key + " level " + shortNumber(level) +
             " is beyond 0..1; taken as " + (level > 1 ? "1" : "0"));
    e.propellant_kg = std::clamp(level, 0.0, 1.0) * e.capacity_kg;
}

// Read in a scenario, the last PRPLEVEL or FUEL line of a block is the one that counts: the
// simulator keeps one list of levels per vessel and applies it to tanks it emptied first.
void restartLevels(Context &c)
{
    if (c.load)
        c.vessel.engine.propellant_kg = 0;
}

bool parsePrpLevel(Context &c, const std::string &rest)
{
    restartLevels(c);
    return readIndexed(rest,
                       [&c](unsigned i, double level) { setFuelLevel(c, "PRPLEVEL", i, level); });
}

bool parseFuel(Context &c, const std::string &rest)
{
    double level;
    if (!readNumbers(rest, &level, 1))
        return false;
    restartLevels(c);
    setFuelLevel(c, "FUEL", 0, level);
    return true;
}

bool parseThLevel(Context &c, const std::string &rest)
{
    MainEngine &e = c.vessel.engine;
    return readIndexed(rest, [&e](unsigned i, double level) {
        if (i == 0 && e.max_thrust_n > 0)
            e.throttle = std::clamp(level, 0.0, 1.0);
    });
}

bool parseVector(const std::string &rest, VECTOR3 &out, double scale)
{
    double v[3];
    if (!readNumbers(rest, v, 3))
        return false;
    out = vec(v[0], v[1], v[2]) * scale;
    return true;
}

bool parseRpos(Context &c, const std::string &rest)
{
    return parseVector(rest, c.vessel.rpos, 1);
}
bool parseRvel(Context &c, const std::string &rest)
{
    return parseVector(rest, c.vessel.rvel, 1);
}
bool parseVrot(Context &c, const std::string &rest)
{
    VECTOR3 vrot;
    if (!parseVector(rest, vrot, kRadPerDeg))
        return false;
    c.vessel.omega = turnOfVrot(vrot);
    return true;
}

// Differs: an AROT or ALT of words stops the load at its line. The simulator would read the
// landed vessel's "not given" mark as an x angle of 10 degrees and tilt it by that at its
// ALT, or (for an ALT of words) sink it to its origin.
bool parseArot(Context &c, const std::string &rest)
{
    VesselRecord &v = c.vessel;
    if (!parseVector(rest, v.arot, kRadPerDeg))
        return false;
    v.rot = fromEuler(v.arot);
    // The simulator counts a landed orientation as given only with x up to 4 rad.
    constexpr double kLandedArotLimit_rad = 4.0;
    v.arot_set = v.arot.x <= kLandedArotLimit_rad;
    return true;
}

// "childPoint:parentPoint,ParentName": made once every vessel exists.
bool parseAttached(Context &c, const std::string &rest)
{
    const std::size_t colon = rest.find(':'), comma = rest.find(',');
    unsigned ci, pi;
    if (colon == std::string::npos || comma == std::string::npos || comma < colon ||
        !readIndex(rest.substr(0, colon), ci) ||
        !readIndex(rest.substr(colon + 1, comma - colon - 1), pi))
        return false;
    const std::string parent = trim(rest.substr(comma + 1));
    if (parent.empty())
        return false;
    if (c.load)
        c.load->attachments.push_back({c.vessel.handle, ci, pi, parent, c.load->line()});
    return true;
}

struct Key {
    const char *name;
    bool (*parse)(Context &, const std::string &);
    const char *form; // what the line should look like, for the error message
};

bool ignore(Context &, const std::string &)
{
    return true;
}

const Key kKeys[] = {
    {"STATUS", parseStatus, "STATUS Landed|Orbiting <planet>"},
    {"BASE", ignore, ""},
    {"POS", parsePos, "POS <longitude> <latitude>"},
    {"HEADING", parseHeading, "HEADING <degrees>"},
    {"PRPLEVEL", parsePrpLevel, "PRPLEVEL <tank>:<level> ..."},
    {"FUEL", parseFuel, "FUEL <level>"},
    {"THLEVEL", parseThLevel, "THLEVEL <thruster>:<level> ..."},
    {"RPOS", parseRpos, "RPOS <x> <y> <z>"},
    {"RVEL", parseRvel, "RVEL <x> <y> <z>"},
    {"AROT", parseArot, "AROT <x> <y> <z>"},
    {"VROT", parseVrot, "VROT <x> <y> <z>"},
    {"ALT", parseAlt, "ALT <metres>"},
    {"ATTACHED", parseAttached, "ATTACHED <child point>:<parent point>,<parent name>"},
    {"NAVFREQ", ignore, ""},
    {"XPDR", ignore, ""},
    {"DOCKINFO", ignore, ""},
    {"FLIGHTSTATUS", ignore, ""},
};
} // namespace

void VESSEL::ParseScenarioLineEx(char *line, void *) const
{
    VesselRecord *r = recordOf(this);
    if (!r || !line)
        return;
    World &w = *currentWorld();
    ScenarioLoad *load = (w.loading && w.loading->current == r) ? w.loading : nullptr;
    Context c{w, *r, load};
    const std::string text = trim(boundedText(line, kLineCapacity));
    for (const Key &k : kKeys) {
        if (!startsWithNoCase(text, k.name))
            continue;
        if (!k.parse(c, trim(text.substr(std::strlen(k.name)))) && load)
            load->fail(std::string("expected \"") + k.form + "\"");
        // A line read at run time takes effect at once; a load settles its vessels at its end.
        if (!load)
            settleVessel(w, *r);
        return;
    }
}

void standin::readDefaultState(const VESSEL &v, FILEHANDLE scn, void *status)
{
    char *line = nullptr;
    while (oapiReadScenario_nextline(scn, line))
        v.ParseScenarioLineEx(line, status);
}

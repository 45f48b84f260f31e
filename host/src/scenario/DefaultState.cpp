/*
 * Writes a vessel's state as scenario lines that the default parser reads back. STATUS goes first
 * because the parser acts on it: a Landed line drops an AROT read before it, and ALT counts only
 * for a vessel already landed. After it come place or motion, then the attachment, the tank level
 * and the throttle. Angles are held in radians and written in degrees.
 */
#include "scenario/DefaultState.h"

#include "core/World.h"
#include "math/Angles.h"
#include "math/Vec.h"
#include "text/Text.h"
#include "vessels/Motion.h"
#include "vessels/VesselRecord.h"

#include <cmath>
#include <string>

namespace standin
{

namespace
{
// Decimals written: 7 for degrees of place (about a centimetre), 2 for heading.
constexpr int kPlaceDecimals = 7, kHeadingDecimals = 2, kAltDecimals = 3;
constexpr int kStateDecimals = 6; // RPOS, RVEL, AROT, VROT, levels

void put(FILEHANDLE scn, const char *item, const std::string &value)
{
    oapiWriteScenario_string(scn, const_cast<char *>(item), const_cast<char *>(value.c_str()));
}

std::string triple(const VECTOR3 &v, double scale)
{
    return fixed(v.x * scale, kStateDecimals) + " " + fixed(v.y * scale, kStateDecimals) + " " +
           fixed(v.z * scale, kStateDecimals);
}

// A heading as a compass reads it, 0 to 360 degrees.
double compassDegrees(double rad)
{
    // fmod keeps the sign of its input, so -90 degrees stays -90 here and becomes 270 below.
    double d = std::fmod(rad * kDegPerRad, 360.0);
    if (d < 0)
        d += 360.0;
    // A hair below north is written as north, not as 360.00.
    constexpr double kLastWritten = 360.0 - 0.5e-2;
    // The limit is 359.995: 359.997 would be rounded to 360.00 at two decimals, so 0 is returned
    // for it.
    return d >= kLastWritten ? 0.0 : d;
}

// The position in the list is what an ATTACHED line stores, since handles mean nothing in a later
// run; -1 when the handle is not in the list.
int indexOf(const std::vector<std::unique_ptr<AttachPoint>> &list, ATTACHMENTHANDLE h)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->handle == h)
            return int(i);
    return -1;
}
} // namespace

void writeDefaultState(const World &w, const VesselRecord &v, FILEHANDLE scn)
{
    const std::string &planet = w.planet().name;
    if (v.landed) {
        put(scn, "STATUS", "Landed " + planet);
        put(scn, "POS",
            fixed(v.lng * kDegPerRad, kPlaceDecimals) + " " +
                fixed(v.lat * kDegPerRad, kPlaceDecimals));
        put(scn, "HEADING", fixed(compassDegrees(headingOf(v)), kHeadingDecimals));
        put(scn, "ALT", fixed(v.alt, kAltDecimals));
        // Of a landed vessel, the orientation in planet-fixed axes.
        put(scn, "AROT", triple(toEuler(horizonAxes(v.lng, v.lat) * v.surf_rot), kDegPerRad));
    } else {
        put(scn, "STATUS", "Orbiting " + planet);
        put(scn, "RPOS", triple(v.rpos, 1));
        put(scn, "RVEL", triple(v.rvel, 1));
        put(scn, "AROT", triple(toEuler(v.rot), kDegPerRad));
        // A vessel that does not turn gets no VROT line.
        if (length(v.omega) > 0)
            put(scn, "VROT", triple(vrotOfTurn(v.omega), kDegPerRad));
    }
    // The child alone writes the link, its own point first: "0:2,Alpha" hangs its point 0 on point
    // 2 of Alpha. If either point is not found, the line is left out.
    if (const VesselRecord *parent = w.find(v.link.parent)) {
        const int ci = indexOf(v.parent_points, v.link.own_point);
        const int pi = indexOf(parent->child_points, v.link.parent_point);
        if (ci >= 0 && pi >= 0)
            put(scn, "ATTACHED",
                std::to_string(ci) + ":" + std::to_string(pi) + "," + parent->name);
    }
    // The level is a share of the capacity: 250 kg in a tank of 1000 kg gives 0:0.250000. The
    // capacity test also keeps the division from a zero.
    if (v.engine.has_tank && v.engine.capacity_kg > 0)
        put(scn, "PRPLEVEL",
            "0:" + fixed(v.engine.propellant_kg / v.engine.capacity_kg, kStateDecimals));
    if (v.engine.throttle > 0)
        put(scn, "THLEVEL", "0:" + fixed(v.engine.throttle, kStateDecimals));
}

} // namespace standin

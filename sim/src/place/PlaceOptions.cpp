/*
 * Turns the command line into a Request plus an output name and a help flag. parsePlaceOptions
 * walks the arguments once, left to right, through Args, a cursor shared by the loop and the
 * readers of values. An option of a vessel changes the last placement, so its --vessel must come
 * before it; checks that need the whole line run after the loop. A failure returns false with its
 * message in error, and the options read until then stay stored.
 */
#include "PlaceOptions.h"

#include <cmath>
#include <cstdlib>

namespace place
{

const char kPlaceUsage[] =
    "usage: vardon-place SCENARIO [options]\n"
    "Writes a free vessel's RPOS, RVEL, AROT and VROT lines for a place given in a tower's\n"
    "frame, or carries the scenario to another date with every free vessel kept where it\n"
    "was relative to the tower; the scenario goes to standard output or --out.\n"
    "  --root DIR            the simulator folder (Config/, Modules/); default the current one\n"
    "  --tower NAME          the tower; default the first vessel of class vardon\n"
    "  --date MJD            the scenario at this date, free vessels kept relative to the tower\n"
    "  --vessel NAME         the vessel to place (it becomes free); then, for it:\n"
    "    --frame tower|catch   axes of the tower, from its origin or from its catch point\n"
    "                          (where the tower puts it in its first step); default tower\n"
    "    --point ID            the vessel's point to a parent whose name begins with ID\n"
    "                          stands at the place (ARM: its grapple point); default its origin\n"
    "    --pos X Y Z           the place, m (y up)\n"
    "    --vel X Y Z           its velocity in the frame, m/s; default 0\n"
    "    --att X Y Z           its axes in the frame, as AROT angles, degrees; default 0 0 0\n"
    "    --turn X Y Z          its turn against the frame, deg/s, frame axes; default 0\n"
    "    --vrot X Y Z          or its turn as VROT holds it (own axes, deg/s, against the\n"
    "                          stars): 0 0 0 keeps it still while the tower turns under it\n"
    "  --show [FRAME]        tell every free vessel's state in the frame (default tower) as\n"
    "                        the options that place it, and write nothing\n"
    "  --out FILE            write the scenario there (it may be SCENARIO itself)\n"
    "  --help                this text\n";

namespace
{
// The whole text has to be one finite number: strtod must use at least one character and stop at
// the terminator, so "12" passes while "" and "12m" fail. isfinite turns away "nan", "inf" and
// "1e999", which overflows to infinity. out is written even when the result is false.
bool number(const char *text, double &out)
{
    char *end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(out);
}

// The cursor starts at 1, past the program's name. next() and peek() do not check for the end, so
// more() or peekValue() has to be asked first.
class Args
{
public:
    Args(int argc, const char *const *argv) : argc_(argc), argv_(argv) {}
    bool more() const { return i_ < argc_; }
    std::string next() { return argv_[i_++]; }
    // Only a leading "--" marks an option, so "-5" still counts as a value.
    bool peekValue() const { return i_ < argc_ && std::string(argv_[i_]).rfind("--", 0) != 0; }
    std::string peek() const { return argv_[i_]; }
    // n numbers after the option; false with error naming it.
    bool numbers(const std::string &opt, double *out, int n, std::string &error)
    {
        // A failure partway leaves the earlier numbers in out and the cursor on the argument that
        // failed.
        for (int k = 0; k < n; ++k) {
            if (i_ >= argc_ || !number(argv_[i_], out[k])) {
                error = opt + ": expected " + std::to_string(n) + (n == 1 ? " number" : " numbers");
                return false;
            }
            ++i_;
        }
        return true;
    }
    bool text(const std::string &opt, std::string &out, std::string &error)
    {
        if (i_ >= argc_) {
            error = opt + ": expected a value";
            return false;
        }
        out = argv_[i_++];
        return true;
    }

private:
    int argc_, i_ = 1;
    const char *const *argv_;
};

bool vector3(Args &a, const std::string &opt, VECTOR3 &out, double scale, std::string &error)
{
    // The numbers go through v so that out keeps its old value when one of them fails.
    double v[3];
    if (!a.numbers(opt, v, 3, error))
        return false;
    out = _V(v[0] * scale, v[1] * scale, v[2] * scale);
    return true;
}
} // namespace

bool parsePlaceOptions(int argc, const char *const *argv, PlaceOptions &o, std::string &error)
{
    Request &r = o.request;
    Args a(argc, argv);
    // Tells whether the last placement has had its --pos; it starts again at each --vessel.
    bool pos_given = false;
    // An option of the vessel before any --vessel names the option and what it needs.
    auto current = [&](const std::string &opt) -> Placement * {
        if (r.placements.empty()) {
            error = opt + ": give --vessel NAME first";
            return nullptr;
        }
        // The pointer holds only until the next push_back on placements, so each option fetches it
        // anew.
        return &r.placements.back();
    };
    // A vessel's options end at the next --vessel or at the end of the line, so this runs at both.
    // With "--vessel A --vessel B" the second --vessel reports that A has no --pos.
    auto complete = [&]() {
        if (!r.placements.empty() && !pos_given) {
            error = "--vessel " + r.placements.back().vessel + ": --pos X Y Z is missing";
            return false;
        }
        return true;
    };
    while (a.more()) {
        const std::string opt = a.next();
        Placement *p = nullptr;
        if (opt == "--help") {
            o.help = true;
        } else if (opt == "--root") {
            if (!a.text(opt, r.root, error))
                return false;
        } else if (opt == "--scenario") {
            if (!a.text(opt, r.scenario, error))
                return false;
        } else if (opt == "--tower") {
            if (!a.text(opt, r.tower, error))
                return false;
        } else if (opt == "--out") {
            if (!a.text(opt, o.out, error))
                return false;
        } else if (opt == "--date") {
            if (!a.numbers(opt, &r.mjd, 1, error))
                return false;
            // The flag stands apart from mjd because 0 is a date too.
            r.redate = true;
        } else if (opt == "--show") {
            r.show = true;
            FrameKind k;
            // The frame is optional: "--show catch" uses up both words, while in "--show a.scn"
            // the second is no frame name and stays for the loop to take as the scenario.
            if (a.peekValue() && frameByName(a.peek(), k)) {
                a.next();
                r.show_frame = k;
            }
        } else if (opt == "--vessel") {
            if (!complete())
                return false;
            r.placements.push_back({});
            pos_given = false;
            if (!a.text(opt, r.placements.back().vessel, error))
                return false;
        } else if (opt == "--frame") {
            std::string name;
            if (!(p = current(opt)) || !a.text(opt, name, error))
                return false;
            if (!frameByName(name, p->frame)) {
                error = "--frame: unknown frame '" + name + "' (tower or catch)";
                return false;
            }
        } else if (opt == "--point") {
            if (!(p = current(opt)) || !a.text(opt, p->point, error))
                return false;
        } else if (opt == "--pos") {
            if (!(p = current(opt)) || !vector3(a, opt, p->state.pos, 1, error))
                return false;
            pos_given = true;
        } else if (opt == "--vel") {
            if (!(p = current(opt)) || !vector3(a, opt, p->state.vel, 1, error))
                return false;
        } else if (opt == "--att") {
            // Degrees become radians here: 90 is stored as about 1.5708.
            if (!(p = current(opt)) || !vector3(a, opt, p->state.att, RAD, error))
                return false;
        } else if (opt == "--turn" || opt == "--vrot") {
            const bool own = opt == "--vrot";
            if (!(p = current(opt)) ||
                !vector3(a, opt, own ? p->state.vrot : p->state.turn, RAD, error))
                return false;
            // Both options may be given for one vessel; the later one decides which of the two
            // turns counts.
            p->state.own_turn = own;
        } else if (opt.rfind("--", 0) == 0) {
            error = opt + ": unknown option (see --help)";
            return false;
        } else if (r.scenario.empty()) {
            r.scenario = opt;
        } else {
            error = opt + ": a second scenario (the first is " + r.scenario + ")";
            return false;
        }
    }
    // Help needs no scenario, so it leaves before the checks below. An argument refused in the
    // loop has already ended the parse with an error, even after --help.
    if (o.help)
        return true;
    if (!complete())
        return false;
    if (r.scenario.empty()) {
        error = "no scenario given (see --help)";
        return false;
    }
    if (r.show && (r.redate || !r.placements.empty())) {
        error = "--show tells the scenario as it stands: give it without --date and --vessel";
        return false;
    }
    if (!r.show && !r.redate && r.placements.empty()) {
        error = "nothing to do: give --vessel, --date or --show (see --help)";
        return false;
    }
    return true;
}

} // namespace place

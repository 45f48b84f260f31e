/*
 * Reads a pilot script line by line into a list of timed actions. Each line loses its comment,
 * gives up its time and action name, and hands what remains to the parser for that action. The
 * parsers consume words from the front of one shared string, so the order of their calls is the
 * order of the words on the line. Helpers report trouble by throwing Failure, which parseScript
 * catches and turns into a message with file and line. The first bad line ends the parse, and the
 * caller's script is then left untouched.
 */
#include "script/Script.h"

#include "script/KeyNames.h"

#include "output/Formatted.h"
#include "run/Bounds.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sim
{

namespace
{

// HUD mode when a hud line names none: the surface HUD.
const int kDefaultHudMode = 2;
// The error text in parseHud spells this range out as "0 to 3", so the two change together.
const int kHighestHudMode = 3;
// Largest HUD surface a script may ask for, pixels a side.
const double kLargestHud_px = 8192;

// Serves only the error messages; the names accepted are those compared in parseAction, and a new
// action has to be added in both places.
const char kActionList[] = "key, confirm, dismiss, throttle, warp, save, hud, focus, guide, end";

// Carries the bare reason; the throwing helpers do not know the line, so parseScript adds the
// place.
struct Failure {
    std::string message;
};

// A fixed set, unlike std::isspace, does not vary with the locale and takes negative char values
// without a cast. Counting '\r' as blank lets files with CRLF line ends parse alike.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string trim(const std::string &s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && isBlank(s[a])) {
        ++a;
    }
    while (b > a && isBlank(s[b - 1])) {
        --b;
    }
    return s.substr(a, b - a);
}

// The line without its comment: '#' outside double quotes.
std::string stripComment(const std::string &line)
{
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash inside quotes shields the next character, so \" does not end the quoted
        // part. In 5 confirm "gate #3" # note the first '#' stays and the second one cuts the
        // line.
        if (line[i] == '\\' && quoted && i + 1 < line.size()) {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

// Splits off the first blank-delimited word of rest.
std::string nextWord(std::string &rest)
{
    // Gives "" when nothing is left, which number and word report as missing. The rest may keep
    // its leading blanks, since the next call trims them.
    rest = trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) {
        ++end;
    }
    std::string word = rest.substr(0, end);
    rest = rest.substr(end);
    return word;
}

bool toNumber(const std::string &word, double &out)
{
    if (word.empty()) {
        return false;
    }
    char *end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "5x" fails for its leftover "x". The
    // finite check refuses "inf", "nan" and overflowing values such as 1e999, so range checks
    // further on never meet a NaN.
    return *end == '\0' && std::isfinite(out);
}

double number(const std::string &word, const char *what)
{
    double v = 0;
    if (!toNumber(word, v)) {
        throw Failure{word.empty() ? std::string("missing ") + what
                                   : std::string(what) + " '" + word + "' is not a number"};
    }
    return v;
}

void noMore(const std::string &rest, const std::string &action)
{
    const std::string left = trim(rest);
    if (!left.empty()) {
        throw Failure{"unexpected '" + left + "' after " + action};
    }
}

std::string word(std::string &rest, const char *what)
{
    std::string w = nextWord(rest);
    if (w.empty()) {
        throw Failure{std::string("missing ") + what};
    }
    return w;
}

// A line whose action takes one word and nothing after it.
std::string soleWord(std::string &rest, const char *what)
{
    // Quotes have no meaning here, so a name with a blank in it is refused: save my file.scn fails
    // with "unexpected 'file.scn' after the file name".
    std::string w = word(rest, what);
    noMore(rest, std::string("the ") + what);
    return w;
}

// The text of a confirm line: the rest of the line, or a "..." string with \" and \\.
std::string confirmText(const std::string &rest)
{
    const std::string t = trim(rest);
    if (t.empty() || t[0] != '"') {
        return t;
    }
    std::string out;
    std::size_t i = 1;
    for (; i < t.size() && t[i] != '"'; ++i) {
        // The backslash is dropped and whatever follows it is taken as it stands, so \n gives the
        // letter n, not a line break.
        if (t[i] == '\\' && i + 1 < t.size()) {
            ++i;
        }
        out += t[i];
    }
    // Reaching the end of the text means the loop never met an unescaped closing quote.
    if (i >= t.size()) {
        throw Failure{"the text has no closing '\"'"};
    }
    noMore(t.substr(i + 1), "the quoted text");
    return out;
}

void parseKey(std::string &rest, Action &a)
{
    const std::string spec = word(rest, "key name");
    noMore(rest, "the key");
    std::size_t from = 0;
    // Each part before a '+' is a modifier and the last part is the key: "Ctrl+Shift+N" holds
    // Ctrl, then Shift, and presses N. An empty part, as at the end of "Ctrl+", goes through the
    // same look-up as a name.
    for (;;) {
        const std::size_t plus = spec.find('+', from);
        const std::string part = spec.substr(from, plus == std::string::npos ? plus : plus - from);
        if (plus == std::string::npos) {
            if (!keyCode(part, a.key)) {
                throw Failure{"unknown key '" + part + "'"};
            }
            return;
        }
        DWORD mod = 0;
        if (!modifierCode(part, mod)) {
            throw Failure{"unknown modifier '" + part + "' (Shift, Ctrl, Alt, or L/R with them)"};
        }
        a.held.push_back(mod);
        from = plus + 1;
    }
}

void parseThrottle(std::string &rest, Action &a)
{
    a.text = word(rest, "vessel name");
    // A missing level reaches number as an empty word and is reported as missing, not as zero.
    a.a = number(nextWord(rest), "throttle level");
    if (a.a < 0 || a.a > 1) {
        throw Failure{"throttle level must be from 0 to 1"};
    }
    const std::string over = nextWord(rest);
    if (!over.empty()) {
        if (over != "over") {
            throw Failure{"expected 'over SECONDS' after the level, not '" + over + "'"};
        }
        a.b = number(nextWord(rest), "ramp time");
        if (a.b < 0) {
            throw Failure{"ramp time must not be negative"};
        }
    }
    noMore(rest, "the throttle");
}

void parseHud(std::string &rest, Action &a)
{
    const std::string size = word(rest, "HUD size WIDTHxHEIGHT");
    const std::size_t x = size.find_first_of("xX");
    double w = 0, h = 0;
    // The size splits at the first x, so "1920x1080" gives 1920 and 1080. A missing half is an
    // empty word, which toNumber refuses. Comparing with floor keeps out fractions such as 640.5.
    if (x == std::string::npos || !toNumber(size.substr(0, x), w) ||
        !toNumber(size.substr(x + 1), h) || w < 1 || h < 1 || w != std::floor(w) ||
        h != std::floor(h)) {
        throw Failure{"HUD size '" + size + "' is not WIDTHxHEIGHT in whole pixels"};
    }
    if (w > kLargestHud_px || h > kLargestHud_px) {
        throw Failure{formatted("HUD size '%s' is larger than the largest HUD, %gx%g pixels",
                                size.c_str(), kLargestHud_px, kLargestHud_px)};
    }
    a.a = w;
    a.b = h;
    a.mode = kDefaultHudMode;
    const std::string mode = nextWord(rest);
    if (!mode.empty()) {
        double m = 0;
        if (!toNumber(mode, m) || m < 0 || m > kHighestHudMode || m != std::floor(m)) {
            throw Failure{"HUD mode '" + mode + "' is not 0 to 3"};
        }
        // The cast loses nothing, as the mode has been checked to be whole and within range.
        a.mode = static_cast<int>(m);
    }
    noMore(rest, "the HUD size and mode");
}

void parseAction(const std::string &name, std::string &rest, Action &a)
{
    if (name == "key") {
        a.kind = ActionKind::Key;
        parseKey(rest, a);
    } else if (name == "confirm") {
        a.kind = ActionKind::Confirm;
        a.text = confirmText(rest);
    } else if (name == "dismiss") {
        a.kind = ActionKind::Dismiss;
        noMore(rest, name);
    } else if (name == "throttle") {
        a.kind = ActionKind::Throttle;
        parseThrottle(rest, a);
    } else if (name == "warp") {
        a.kind = ActionKind::Warp;
        a.a = number(nextWord(rest), "time acceleration");
        // Zero has to be refused, because the run divides by the time acceleration when it counts
        // its steps and cuts the last one.
        if (a.a <= 0 || a.a > kHighestWarp) {
            throw Failure{
                formatted("time acceleration must be above 0 and at most %g", kHighestWarp)};
        }
        noMore(rest, name);
    } else if (name == "save") {
        a.kind = ActionKind::Save;
        a.text = soleWord(rest, "file name");
    } else if (name == "hud") {
        a.kind = ActionKind::Hud;
        parseHud(rest, a);
    } else if (name == "focus") {
        a.kind = ActionKind::Focus;
        a.text = soleWord(rest, "vessel name");
    } else if (name == "guide") {
        a.kind = ActionKind::Guide;
        a.text = word(rest, "vessel name");
        a.a = number(nextWord(rest), "descent speed");
        a.b = number(nextWord(rest), "height");
        // Only the speed is bounded; the height may be any finite number, zero and negative ones
        // included.
        if (a.a <= 0) {
            throw Failure{"descent speed must be above 0"};
        }
        noMore(rest, "the speed and height");
    } else if (name == "end") {
        a.kind = ActionKind::End;
        noMore(rest, name);
    } else {
        throw Failure{"unknown action '" + name + "' (one of " + kActionList + ")"};
    }
}

} // namespace

std::string lineMessage(const std::string &file, int line, const std::string &message)
{
    return file + ":" + std::to_string(line) + ": " + message;
}

bool parseScript(const std::string &text, const std::string &file, Script &out, std::string &error)
{
    // Filled apart from out, which is assigned only after every line has parsed.
    Script s;
    s.file = file;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    double last = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line's number
        // in the file.
        ++line;
        std::string rest = trim(stripComment(raw));
        if (rest.empty()) {
            continue;
        }
        try {
            Action a;
            a.line = line;
            const std::string when = nextWord(rest);
            // rest is not empty here, so when has a first character to look at.
            const bool relative = when[0] == '+';
            // A time with '+' counts from the previous action: after a line at 10, "+5" means 15.
            // The sign check below runs before that sum, so "+-3" is refused instead of stepping
            // back.
            a.t = number(relative ? when.substr(1) : when, "time");
            if (a.t < 0) {
                throw Failure{"time must not be negative"};
            }
            if (relative) {
                a.t += last;
                // Two finite times can still add up to infinity, for example 1e308 after 1e308.
                if (!std::isfinite(a.t)) {
                    throw Failure{"time " + when + " after the line before is beyond any time"};
                }
            } else if (a.t < last) {
                throw Failure{"time " + when + " is earlier than the line before"};
            }
            // Taken before the name is split off, so it holds the whole action without its time
            // and comment.
            a.source = trim(rest);
            const std::string name = nextWord(rest);
            if (name.empty()) {
                throw Failure{"missing action after the time (one of " + std::string(kActionList) +
                              ")"};
            }
            parseAction(name, rest, a);
            last = a.t;
            // The first end line sets the script's end. Later lines are still parsed and kept, so
            // a mistake after it fails the script too.
            if (a.kind == ActionKind::End && s.end < 0) {
                s.end = a.t;
            }
            s.actions.push_back(a);
        } catch (const Failure &f) {
            error = lineMessage(file, line, f.message);
            return false;
        }
    }
    out = s;
    return true;
}

bool loadScript(const std::string &path, Script &out, std::string &error)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = path + ": cannot open the pilot script";
        return false;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which parses as a script with no actions and not as an
    // error.
    text << f.rdbuf();
    return parseScript(text.str(), path, out, error);
}

} // namespace sim

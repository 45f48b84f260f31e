/*
 * Edits a scenario as a list of text lines, finding sections and vessel blocks as the simulator
 * would and replacing just the lines that change. Lookups compare trimmed copies, while the stored
 * lines keep their blanks and comments. read comes first; the setters then change the list in
 * memory, and text or write gives it out. A ShipBlock holds indices into that list, so after
 * setDate or setFreeState it has to be looked up again.
 */
#include "ScenarioLines.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <strings.h>

namespace place
{

namespace
{
const char kIndent[] = "  ";
// The lines of a vessel's place and state that the placement writes anew.
const char *const kStateKeys[] = {"STATUS", "BASE", "POS",  "HEADING", "ALT",
                                  "RPOS",   "RVEL", "AROT", "VROT",    "ELEMENTS"};

// A line's text as the simulator reads it: before any ';' (a comment), blanks trimmed.
std::string trimmed(const std::string &line)
{
    // With no ';' find gives npos and substr keeps the whole line. "  RPOS 1 2 3 ; old" ends up as
    // "RPOS 1 2 3", and a line that is only a comment as empty text.
    const std::string s = line.substr(0, line.find(';'));
    // isspace is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t a = 0, b = s.size();
    while (a < b && blank(s[a]))
        ++a;
    while (b > a && blank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

// The whole line must be the word, so END_SHIPS does not count as END.
bool isKeyword(const std::string &line, const char *word)
{
    return strcasecmp(trimmed(line).c_str(), word) == 0;
}

bool startsWith(const std::string &line, const char *prefix)
{
    const std::string t = trimmed(line);
    const std::size_t n = std::char_traits<char>::length(prefix);
    return t.size() >= n && strncasecmp(t.c_str(), prefix, n) == 0;
}

// Index of the first line at or after from that starts with prefix, or npos.
std::size_t findFrom(const std::vector<std::string> &lines, std::size_t from,
                     const std::string &prefix)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (startsWith(lines[i], prefix.c_str()))
            return i;
    return std::string::npos;
}

struct Section {
    std::size_t begin = std::string::npos, end = std::string::npos; // BEGIN_ and END_ lines
};

// The first section of this tag, found as the simulator walks the file: from one BEGIN_ line
// to the END_ of its own tag, whatever lies between.
Section findSection(const std::vector<std::string> &lines, const char *tag)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = trimmed(lines[i]);
        if (!startsWith(t, "BEGIN_"))
            continue;
        // When nothing follows the tag, npos - 6 is still a huge count and substr stops at the end
        // of the text.
        const std::string name = t.substr(6, t.find_first_of(" \t", 6) - 6);
        const std::size_t end = findFrom(lines, i + 1, "END_" + name);
        // A section left open ends the search, even if its tag is not the one wanted.
        if (end == std::string::npos)
            return {};
        if (strcasecmp(name.c_str(), tag) == 0)
            return {i, end};
        // Jumps over the section, so a BEGIN_ line within it is not taken for a section of its
        // own.
        i = end;
    }
    return {};
}
} // namespace

bool hasKey(const std::string &line, const char *key)
{
    const std::string t = trimmed(line);
    const std::size_t n = std::char_traits<char>::length(key);
    // The key must be followed by a blank or by nothing: "POS" matches "POS 1 2" but not "POSX 1".
    return t.size() >= n && strncasecmp(t.c_str(), key, n) == 0 &&
           (t.size() == n || t[n] == ' ' || t[n] == '\t');
}

bool ScenarioLines::read(const std::string &path, std::string &error)
{
    path_ = path;
    lines_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the scenario file";
        return false;
    }
    for (std::string l; std::getline(in, l);) {
        // text() ends each line with '\n' alone, so a file with Windows line ends comes out with
        // Unix ones.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        lines_.push_back(l);
    }
    return true;
}

std::string ScenarioLines::text() const
{
    std::string out;
    for (const std::string &l : lines_)
        out += l + "\n";
    return out;
}

bool ScenarioLines::write(const std::string &path, std::string &error) const
{
    std::ofstream out(path, std::ios::binary);
    out << text();
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
        error = path + ": cannot write the scenario file";
        return false;
    }
    return true;
}

std::vector<ShipBlock> ScenarioLines::ships() const
{
    std::vector<ShipBlock> out;
    const Section ships = findSection(lines_, "SHIPS");
    if (ships.begin == std::string::npos)
        return out;
    for (std::size_t i = ships.begin + 1; i < ships.end; ++i) {
        const std::string t = trimmed(lines_[i]);
        if (t.empty())
            continue;
        ShipBlock b;
        // The first colon splits the header: "Ship1:Tug" gives the name Ship1 and the class Tug.
        // With no colon the whole text is the name.
        const std::size_t colon = t.find(':');
        b.name = trimmed(t.substr(0, colon));
        b.cls = colon == std::string::npos ? "" : trimmed(t.substr(colon + 1));
        b.header = i;
        b.end = i + 1;
        while (b.end < ships.end && !isKeyword(lines_[b.end], "END"))
            ++b.end;
        if (b.end == ships.end)
            break; // no END: the simulator would not read the block
        out.push_back(b);
        // Now on the END line; the loop's ++i moves past it.
        i = b.end;
    }
    return out;
}

bool ScenarioLines::findShip(const std::string &name, ShipBlock &out) const
{
    // The match is exact, case included, and of two blocks with the same name the first is taken.
    for (const ShipBlock &b : ships())
        if (b.name == name) {
            out = b;
            return true;
        }
    return false;
}

int ScenarioLines::keyLine(const ShipBlock &b, const char *key) const
{
    for (std::size_t i = b.header + 1; i < b.end && i < lines_.size(); ++i)
        if (hasKey(lines_[i], key))
            return int(i + 1);
    return 0;
}

void ScenarioLines::setDate(double mjd)
{
    char line[64];
    // Ten decimals of a day are steps of about 8.64 microseconds.
    std::snprintf(line, sizeof line, "%sDate MJD %.10f", kIndent, mjd);
    Section env = findSection(lines_, "ENVIRONMENT");
    if (env.begin == std::string::npos) {
        // The new section goes to the top, BEGIN_ at 0 and END_ at 1, as env then says; the date
        // line is inserted between them at 1.
        lines_.insert(lines_.begin(), {"BEGIN_ENVIRONMENT", "END_ENVIRONMENT", ""});
        env = {0, 1};
    }
    // The simulator takes the last date line of the section: each one says the new date.
    bool set = false;
    for (std::size_t i = env.begin + 1; i < env.end; ++i)
        if (hasKey(lines_[i], "Date")) {
            lines_[i] = line;
            set = true;
        }
    if (!set)
        lines_.insert(lines_.begin() + long(env.begin + 1), line);
}

// Writes the status and the new state first, then the kept lines in their old order. A name
// without a block changes nothing.
void ScenarioLines::setFreeState(const std::string &name, const std::string &planet,
                                 const std::vector<std::string> &lines)
{
    ShipBlock found;
    if (!findShip(name, found))
        return;
    const ShipBlock *b = &found;
    std::vector<std::string> block = {kIndent + std::string("STATUS Orbiting ") + planet};
    for (const std::string &l : lines)
        block.push_back(kIndent + l);
    for (std::size_t i = b->header + 1; i < b->end; ++i) {
        bool state = false;
        for (const char *k : kStateKeys)
            state = state || hasKey(lines_[i], k);
        if (!state)
            block.push_back(lines_[i]);
    }
    const std::size_t first = b->header + 1, end = b->end;
    lines_.erase(lines_.begin() + long(first), lines_.begin() + long(end));
    lines_.insert(lines_.begin() + long(first), block.begin(), block.end());
}

} // namespace place

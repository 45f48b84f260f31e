/*
 * Reads a vessel class file line by line into key/value maps and a list of attachment points, then
 * answers lookups from them and lists lines that make no sense. Syntax errors and malformed
 * numbers stop the reading with a file and line. Unknown keys and out-of-range values do not stop
 * it: they become warnings built later from the finished config. Lookups also record each key
 * asked for in a table shared by all configs, so warnings should be built after the class has been
 * applied, or a key outside the fixed tables may be reported as unread.
 */
#include "classes/ClassConfig.h"

#include "text/Text.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace standin
{

namespace
{
const char *const kBlockEnd = "END_ATTACHMENT";
const char *const kBlockPrefix = "BEGIN_";
const char *const kBlockEndPrefix = "END_";
constexpr std::size_t kAttachmentNumbers = 9; // pos, dir, rot

// The line must split into exactly 11 words: P or C, nine numbers and an id, so an id cannot
// contain a space. "P 0 0 1 0 0 1 0 1 0 XS" gives pos (0,0,1), dir (0,0,1), rot (0,1,0) and id XS.
// On false, out may be partly filled.
bool readAttachment(const std::string &line, CfgAttachment &out)
{
    std::vector<std::string> w = words(line);
    if (w.size() != 1 + kAttachmentNumbers + 1)
        return false;
    if (equalNoCase(w[0], "P"))
        out.toparent = true;
    else if (equalNoCase(w[0], "C"))
        out.toparent = false;
    else
        return false;
    double v[kAttachmentNumbers];
    for (std::size_t i = 0; i < kAttachmentNumbers; ++i)
        if (!readNumbers(w[1 + i], &v[i], 1))
            return false;
    out.pos = _V(v[0], v[1], v[2]);
    out.dir = _V(v[3], v[4], v[5]);
    out.rot = _V(v[6], v[7], v[8]);
    out.id = w.back();
    return true;
}
} // namespace

// Sizes the buffer that checks values while reading; a table entry with a higher count needs this
// raised too, or the check writes past its end.
constexpr std::size_t kMaxNumbersPerKey = 9; // the largest count below
const NumericKey kNumericKeys[] = {
    {"Mass", 1},          {"Size", 1},         {"MaxMainThrust", 1},  {"MaxFuel", 1},
    {"Isp", 1},           {"CW", 4},           {"CrossSections", 3},  {"Inertia", 3},
    {"RotResistance", 3}, {"CameraOffset", 3}, {"MaxHoverThrust", 1}, {"TouchdownPoints", 9},
};
// Counted here because the header declares the array without its length.
const std::size_t kNumericKeyCount = sizeof kNumericKeys / sizeof kNumericKeys[0];

const char *const kTextKeys[] = {"ClassName", "Module", "MeshName", "PropellantResource1"};
const std::size_t kTextKeyCount = sizeof kTextKeys / sizeof kTextKeys[0];

namespace
{
// Keys looked up by name, as they were spelt: a key the host comes to read is known without
// a list of its own to keep.
std::map<std::string, std::string> &looked()
{
    static std::map<std::string, std::string> keys;
    return keys;
}

// Numeric keys whose value cannot be meant below a bound: the bound, whether it may be met,
// and the words for a value beyond it.
struct LowerBound {
    const char *key;
    double least;
    bool included;
    const char *what;
};
// Mass 0 is reported because its bound is excluded, while a thrust or Isp of 0 passes.
const LowerBound kLowerBounds[] = {
    {"Mass", 0, false, "is not a positive mass"},
    {"MaxMainThrust", 0, true, "is a negative thrust"},
    {"MaxHoverThrust", 0, true, "is a negative thrust"},
    {"Isp", 0, true, "is a negative Isp"},
};
} // namespace

std::vector<std::string> classKeysRead()
{
    // Works on a copy, and emplace keeps an existing entry, so a key both looked up and in a table
    // is listed once, sorted by its lower-case form.
    std::map<std::string, std::string> all = looked();
    for (const NumericKey &k : kNumericKeys)
        all.emplace(lower(k.key), k.key);
    for (const char *k : kTextKeys)
        all.emplace(lower(k), k);
    std::vector<std::string> out;
    for (const auto &k : all)
        out.push_back(k.second);
    return out;
}

std::vector<std::string> classFileWarnings(const ClassConfig &cfg)
{
    std::vector<std::string> out;
    const std::vector<std::string> read = classKeysRead();
    std::string list;
    for (const std::string &k : read)
        list += (list.empty() ? "" : ", ") + k;
    // In the order of the file's lines.
    std::vector<std::pair<int, std::string>> byLine;
    for (const auto &l : cfg.lines)
        byLine.emplace_back(l.second, l.first);
    // The maps are ordered by key, so sorting on the line number restores file order.
    std::sort(byLine.begin(), byLine.end());
    for (const auto &at : byLine) {
        const auto item = cfg.items.find(at.second);
        const auto known = std::find_if(read.begin(), read.end(), [&item](const std::string &k) {
            return equalNoCase(k, item->first);
        });
        const std::string where = cfg.file + ":" + std::to_string(at.first) + ": ";
        if (known == read.end()) {
            out.push_back(where + "the key \"" + cfg.keys.at(item->first) +
                          "\" is not one the host reads, and does nothing (it reads " + list + ")");
            continue;
        }
        for (const LowerBound &b : kLowerBounds) {
            // Read only after readNumbers succeeds, which the order of the && terms ensures.
            double v;
            if (equalNoCase(item->first, b.key) && readNumbers(item->second, &v, 1) &&
                (b.included ? v < b.least : v <= b.least))
                out.push_back(where + cfg.keys.at(item->first) + " = " + item->second + " " +
                              b.what);
        }
    }
    return out;
}

bool ClassConfig::numbers(const std::string &key, double *out, std::size_t n) const
{
    const std::string *v = find(key);
    return v && readNumbers(*v, out, n);
}

const std::string *ClassConfig::find(const std::string &key) const
{
    // Recorded even when the class lacks the key, so that another class file holding it is not
    // warned about. EnableFocus, in neither table, becomes known this way.
    looked().emplace(lower(key), key);
    // The pointer returned refers into items and lasts only while that entry does.
    auto it = items.find(lower(key));
    return it == items.end() ? nullptr : &it->second;
}

bool readClassConfig(const std::string &path, const std::string &cls, ClassConfig &out,
                     std::string &error)
{
    std::ifstream in(path, std::ios::binary); // the same bytes on every platform
    if (!in) {
        error = path + ": cannot open the class file of \"" + cls + "\"";
        return false;
    }
    ClassConfig cfg;
    cfg.name = cls;
    cfg.file = path;
    std::string raw;
    int lineno = 0, block_start = 0;
    std::string block; // the open block's end tag, empty outside a block
    // Returns false so that a caller can set the error and leave in one statement.
    auto fail = [&](int n, const std::string &what) {
        error = path + ":" + std::to_string(n) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineno;
        const std::string line = stripComment(raw);
        if (line.empty())
            continue;
        // Block tags count only at the start of a line; blocks the host does not know
        // (docking ports, exhausts, ...) are passed over whole.
        if (!block.empty()) {
            // Tests the raw line, so an indented end tag does not close the block.
            if (startsWithNoCase(raw, block)) {
                block.clear();
                continue;
            }
            if (!equalNoCase(block, kBlockEnd))
                continue;
            CfgAttachment a;
            if (!readAttachment(line, a))
                return fail(lineno,
                            "bad attachment line (expected P|C px py pz dx dy dz rx ry rz ID)");
            cfg.attachments.push_back(a);
            continue;
        }
        if (startsWithNoCase(raw, kBlockPrefix)) {
            // "BEGIN_ATTACHMENT" loses its six-letter prefix and becomes "END_ATTACHMENT".
            block = kBlockEndPrefix + words(line)[0].substr(std::strlen(kBlockPrefix));
            block_start = lineno;
            continue;
        }
        // Only the first '=' splits the line; later ones stay in the value.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            return fail(lineno, "expected \"key = value\"");
        const std::string key = trim(line.substr(0, eq));
        if (key.empty())
            return fail(lineno, "missing key before '='");
        const std::string value = trim(line.substr(eq + 1));
        for (std::size_t k = 0; k < kNumericKeyCount; ++k) {
            double v[kMaxNumbersPerKey];
            if (equalNoCase(key, kNumericKeys[k].key) &&
                !readNumbers(value, v, kNumericKeys[k].count))
                return fail(lineno,
                            key + " needs " + std::to_string(kNumericKeys[k].count) + " number(s)");
        }
        // A repeated key overwrites all three maps, so the last line wins and warnings point to
        // it, though earlier values had to pass the number check too.
        cfg.items[lower(key)] = value;
        cfg.lines[lower(key)] = lineno;
        cfg.keys[lower(key)] = key;
    }
    // Reported at the opening line, since the end of the file would not show which block was left
    // open.
    if (!block.empty())
        return fail(block_start, "block without " + block);
    // Assigned only after the whole file has passed, so a failed read leaves out unchanged.
    out = std::move(cfg);
    return true;
}

} // namespace standin

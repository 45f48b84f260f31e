#include "classes/ClassConfig.h"

#include "text/Text.h"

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

constexpr std::size_t kMaxNumbersPerKey = 9; // the largest count below
const NumericKey kNumericKeys[] = {
    {"Mass", 1},          {"Size", 1},         {"MaxMainThrust", 1},  {"MaxFuel", 1},
    {"Isp", 1},           {"CW", 4},           {"CrossSections", 3},  {"Inertia", 3},
    {"RotResistance", 3}, {"CameraOffset", 3}, {"MaxHoverThrust", 1}, {"TouchdownPoints", 9},
};
const std::size_t kNumericKeyCount = sizeof kNumericKeys / sizeof kNumericKeys[0];

bool ClassConfig::numbers(const std::string &key, double *out, std::size_t n) const
{
    const std::string *v = find(key);
    return v && readNumbers(*v, out, n);
}

const std::string *ClassConfig::find(const std::string &key) const
{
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
            block = kBlockEndPrefix + words(line)[0].substr(std::strlen(kBlockPrefix));
            block_start = lineno;
            continue;
        }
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
        cfg.items[lower(key)] = value;
    }
    if (!block.empty())
        return fail(block_start, "block without " + block);
    out = std::move(cfg);
    return true;
}

} // namespace standin

// Reader of the text mesh format.
#include "standin/MeshFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>

namespace standin
{
namespace
{

// Limits of the format as the simulator reads it.
constexpr std::size_t kMaxLineChars = 255;         // lines are read into 256-byte buffers
constexpr unsigned long kMaxGroupVertices = 65535; // 16-bit vertex indices
constexpr int kColourLines = 4;                    // diffuse, ambient, specular, emissive

class LineSource
{
public:
    LineSource(std::istream &in, const std::string &name) : in_(in), name_(name) {}

    // The next line that is not blank, without its line break. False at the end of the
    // input or when a line is too long (error set).
    bool next(std::string &line)
    {
        while (std::getline(in_, line)) {
            ++number_;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.size() > kMaxLineChars)
                return fail("line longer than " + std::to_string(kMaxLineChars) + " characters");
            if (line.find_first_not_of(" \t") != std::string::npos)
                return true;
        }
        return false;
    }

    bool fail(const std::string &what)
    {
        if (error_.empty())
            error_ = name_ + ":" + std::to_string(number_) + ": " + what;
        return false;
    }

    // A line must follow; its absence is an error naming what was expected.
    bool expect(std::string &line, const char *what)
    {
        if (next(line))
            return true;
        return fail(std::string("unexpected end of file, expected ") + what);
    }

    const std::string &error() const { return error_; }
    int number() const { return number_; }

private:
    std::istream &in_;
    const std::string &name_;
    int number_ = 0;
    std::string error_;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whitespace-separated fields of one line.
std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            out.emplace_back(line, start, i - start);
    }
    return out;
}

bool toDouble(const std::string &text, double &out)
{
    const char *begin = text.c_str();
    char *end = nullptr;
    errno = 0;
    out = std::strtod(begin, &end);
    return end != begin && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

bool toUnsigned(const std::string &text, unsigned long &out, int base = 10)
{
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    const char *begin = text.c_str();
    char *end = nullptr;
    errno = 0;
    out = std::strtoul(begin, &end, base);
    return end != begin && *end == '\0' && errno != ERANGE;
}

bool keywordIs(const std::vector<std::string> &f, const char *word)
{
    return !f.empty() && f[0] == word;
}

// "KEY n" with one unsigned number.
bool countLine(LineSource &src, const std::string &line, const char *key, unsigned long &n,
               int base = 10)
{
    const std::vector<std::string> f = fields(line);
    if (!keywordIs(f, key) || f.size() != 2 || !toUnsigned(f[1], n, base))
        return src.fail(std::string("expected \"") + key + " <number>\"");
    // Counts, indexes and flags are 32-bit: a larger number would wrap to another one.
    if (n > std::numeric_limits<DWORD>::max())
        return src.fail(std::string(key) + " " + f[1] + " is beyond 32 bits");
    return true;
}

bool readNumbers(LineSource &src, const std::string &line, std::vector<double> &out,
                 const char *what)
{
    out.clear();
    for (const std::string &f : fields(line)) {
        double v;
        if (!toDouble(f, v))
            return src.fail(std::string("bad number \"") + f + "\" in " + what);
        out.push_back(v);
    }
    return true;
}

bool readVertex(LineSource &src, bool normals, MeshVertex &v)
{
    std::string line;
    std::vector<double> n;
    if (!src.expect(line, "a vertex line") || !readNumbers(src, line, n, "vertex"))
        return false;
    const std::size_t base = normals ? 6 : 3;
    if (n.size() != base && n.size() != base + 2)
        return src.fail("a vertex needs " + std::to_string(base) + " or " +
                        std::to_string(base + 2) + " numbers, found " + std::to_string(n.size()));
    v.pos = _V(n[0], n[1], n[2]);
    if (normals)
        v.normal = _V(n[3], n[4], n[5]);
    v.has_uv = n.size() == base + 2;
    if (v.has_uv) {
        v.u = n[base];
        v.v = n[base + 1];
    }
    return true;
}

bool readTriangle(LineSource &src, unsigned long nv, std::vector<unsigned> &indices)
{
    std::string line;
    if (!src.expect(line, "a triangle line"))
        return false;
    const std::vector<std::string> f = fields(line);
    if (f.size() != 3)
        return src.fail("a triangle needs 3 vertex indices, found " + std::to_string(f.size()));
    for (const std::string &t : f) {
        unsigned long i;
        if (!toUnsigned(t, i))
            return src.fail("bad vertex index \"" + t + "\"");
        if (i >= nv)
            return src.fail("vertex index " + t + " out of range (" + std::to_string(nv) +
                            " vertices)");
        indices.push_back(static_cast<unsigned>(i));
    }
    return true;
}

// One group, from its first tag through its triangles. keep is false for an empty group.
bool readGroup(LineSource &src, MeshGroup &g, bool &keep)
{
    bool normals = true;
    std::string line;
    for (;;) {
        if (!src.expect(line, "GEOM"))
            return false;
        const std::vector<std::string> f = fields(line);
        unsigned long n = 0;
        if (keywordIs(f, "LABEL")) {
            const std::size_t at = line.find("LABEL") + std::strlen("LABEL");
            const std::size_t start = line.find_first_not_of(" \t", at);
            g.label = start == std::string::npos ? std::string() : line.substr(start);
        } else if (keywordIs(f, "MATERIAL")) {
            if (!countLine(src, line, "MATERIAL", n))
                return false;
            g.material = static_cast<unsigned>(n);
        } else if (keywordIs(f, "TEXTURE")) {
            if (!countLine(src, line, "TEXTURE", n))
                return false;
            g.texture = static_cast<unsigned>(n);
        } else if (keywordIs(f, "FLAG")) {
            if (!countLine(src, line, "FLAG", n, 16))
                return false;
            g.flags = static_cast<DWORD>(n);
        } else if (keywordIs(f, "NONORMAL")) {
            normals = false;
        } else if (keywordIs(f, "TEXWRAP") || keywordIs(f, "ZBIAS")) {
            // Drawing hints without effect on geometry.
        } else if (keywordIs(f, "GEOM")) {
            break;
        } else {
            return src.fail("unexpected \"" + (f.empty() ? line : f[0]) + "\" in a group");
        }
    }
    const std::vector<std::string> f = fields(line);
    unsigned long nv = 0, nt = 0;
    if (f.size() != 3 || !toUnsigned(f[1], nv) || !toUnsigned(f[2], nt))
        return src.fail("expected \"GEOM <vertices> <triangles>\"");
    if (nv > kMaxGroupVertices)
        return src.fail("group has " + f[1] + " vertices, at most " +
                        std::to_string(kMaxGroupVertices) + " allowed");
    g.vertices.resize(nv); // bounded by the vertex limit above
    for (MeshVertex &v : g.vertices)
        if (!readVertex(src, normals, v))
            return false;
    for (unsigned long t = 0; t < nt; ++t)
        if (!readTriangle(src, nv, g.indices))
            return false;
    keep = nv > 0 && nt > 0;
    return true;
}

bool readColour(LineSource &src, COLOUR4 &c, double *power)
{
    std::string line;
    std::vector<double> n;
    if (!src.expect(line, "a colour line") || !readNumbers(src, line, n, "colour"))
        return false;
    const bool withPower = power && n.size() == 5;
    if (n.size() != 4 && !withPower)
        return src.fail(std::string("a colour needs 4 numbers") + (power ? " (5 with power)" : ""));
    // Colours are kept in single precision: a larger number would become infinite.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(n[i]) > std::numeric_limits<float>::max())
            return src.fail("colour value beyond single precision");
    c = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
         static_cast<float>(n[3])};
    if (withPower)
        *power = n[4];
    return true;
}

// "KEY n" and then n lines, each giving one name (its first word). Names are stored as
// read, so a count larger than the file reserves nothing.
bool readNames(LineSource &src, const std::string &header, const char *key, const char *what,
               std::vector<std::string> &names)
{
    unsigned long n = 0;
    if (!countLine(src, header, key, n))
        return false;
    std::string line;
    for (unsigned long i = 0; i < n; ++i) {
        if (!src.expect(line, what))
            return false;
        names.push_back(fields(line)[0]);
    }
    return true;
}

bool readMaterials(LineSource &src, const std::string &header, Mesh &mesh)
{
    std::vector<std::string> names;
    if (!readNames(src, header, "MATERIALS", "a material name", names))
        return false;
    std::string line;
    for (const std::string &name : names) {
        MeshMaterial mat;
        mat.name = name;
        if (!src.expect(line, "MATERIAL <name>"))
            return false;
        if (!keywordIs(fields(line), "MATERIAL"))
            return src.fail("expected \"MATERIAL <name>\"");
        double *power[kColourLines] = {nullptr, nullptr, &mat.power, nullptr};
        COLOUR4 *colour[kColourLines] = {&mat.diffuse, &mat.ambient, &mat.specular, &mat.emissive};
        for (int i = 0; i < kColourLines; ++i)
            if (!readColour(src, *colour[i], power[i]))
                return false;
        mesh.materials.push_back(mat);
    }
    return true;
}

bool checkReferences(LineSource &src, const Mesh &mesh)
{
    for (std::size_t i = 0; i < mesh.groups.size(); ++i) {
        const MeshGroup &g = mesh.groups[i];
        const std::string which = "group " + std::to_string(i);
        if (g.material > mesh.materials.size())
            return src.fail(which + " names material " + std::to_string(g.material) + " of " +
                            std::to_string(mesh.materials.size()));
        if (g.texture > mesh.textures.size())
            return src.fail(which + " names texture " + std::to_string(g.texture) + " of " +
                            std::to_string(mesh.textures.size()));
    }
    return true;
}

bool parse(LineSource &src, Mesh &mesh)
{
    std::string line;
    if (!src.expect(line, "MSHX1"))
        return false;
    if (fields(line).size() != 1 || fields(line)[0] != "MSHX1")
        return src.fail("not a mesh file (first line is not \"MSHX1\")");
    unsigned long n = 0;
    if (!src.expect(line, "GROUPS") || !countLine(src, line, "GROUPS", n))
        return false;
    for (unsigned long i = 0; i < n; ++i) {
        MeshGroup g;
        bool keep = false;
        if (!readGroup(src, g, keep))
            return false;
        if (keep)
            mesh.groups.push_back(std::move(g));
    }
    bool more = src.next(line);
    if (more && keywordIs(fields(line), "MATERIALS")) {
        if (!readMaterials(src, line, mesh))
            return false;
        more = src.next(line);
    }
    if (more && keywordIs(fields(line), "TEXTURES")) {
        if (!readNames(src, line, "TEXTURES", "a texture file name", mesh.textures))
            return false;
        more = src.next(line);
    }
    if (more)
        return src.fail("unexpected \"" + fields(line)[0] + "\" after the groups");
    if (!src.error().empty())
        return false;
    return checkReferences(src, mesh);
}

} // namespace

bool parseMesh(std::istream &in, const std::string &name, Mesh &out, std::string *error)
{
    LineSource src(in, name);
    Mesh mesh;
    const bool ok = parse(src, mesh);
    out = ok ? std::move(mesh) : Mesh();
    if (!ok && error)
        *error = src.error();
    return ok;
}

bool readMesh(const std::string &path, Mesh &out, std::string *error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out = Mesh();
        if (error)
            *error = path + ": cannot open the file";
        return false;
    }
    return parseMesh(in, path, out, error);
}

} // namespace standin

// Reader of the text mesh format.
#include "standin/MeshFile.h"

#include "meshes/MeshLines.h"
#include "meshes/MeshNumbers.h"
#include "meshes/StreamText.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>

namespace standin
{
namespace
{

// Limits of the format as the simulator reads it.
constexpr unsigned long kMaxGroupVertices = 65535; // 16-bit vertex indices
constexpr int kColourLines = 4;                    // diffuse, ambient, specular, emissive
constexpr std::size_t kMaxLineNumbers = 8;         // a vertex with normals and texture place
constexpr std::size_t kTriangleCorners = 3;
constexpr std::size_t kCountLineFields = 2; // key, number
constexpr std::size_t kGeomLineFields = 3;  // GEOM, vertices, triangles
constexpr unsigned kFlagBase = 16;          // flags are written in hexadecimal

// The numbers of one line: the first kMaxLineNumbers kept, all of them counted.
struct LineNumbers {
    // Not cleared: entries from count on are garbage, so a reader must check count first. The
    // count may exceed the array, and then just the first eight numbers are here.
    double value[kMaxLineNumbers];
    std::size_t count = 0;
};

std::string text(std::string_view s)
{
    return std::string(s);
}

// Compares the whole first field, so a line starting with MATERIALS does not match MATERIAL.
bool keywordIs(std::string_view line, const char *word)
{
    return firstField(line) == word;
}

// "KEY n" with one unsigned number.
bool countLine(LineSource &src, std::string_view line, const char *key, unsigned long &n,
               unsigned base = plain::kDecimalBase)
{
    std::string_view f[kCountLineFields];
    // splitFields counts past the array, so "GROUPS 2 3" gives 3 and fails. The count is tested
    // first because f[1] is filled just when a second field exists.
    if (splitFields(line, f, kCountLineFields) != kCountLineFields || f[0] != key ||
        !fieldUnsigned(f[1], n, base))
        return src.fail(std::string("expected \"") + key + " <number>\"");
    // Counts, indexes and flags are 32-bit: a larger number would wrap to another one.
    if (n > std::numeric_limits<DWORD>::max())
        return src.fail(std::string(key) + " " + text(f[1]) + " is beyond 32 bits");
    return true;
}

bool readNumbers(LineSource &src, std::string_view line, LineNumbers &out, const char *what)
{
    Fields f(line);
    std::string_view field;
    double v = 0;
    bool ok = false;
    std::size_t count = 0;
    for (; f.nextNumber(field, v, ok); ++count) {
        if (!ok)
            return src.fail("bad number \"" + text(field) + "\" in " + what);
        if (count < kMaxLineNumbers)
            out.value[count] = v;
    }
    out.count = count;
    return true;
}

bool readVertex(LineSource &src, bool normals, std::vector<MeshVertex> &vertices)
{
    std::string_view line;
    LineNumbers n;
    if (!src.expect(line, "a vertex line") || !readNumbers(src, line, n, "vertex"))
        return false;
    // With normals a vertex has 6 numbers, or 8 when texture coordinates follow; after NONORMAL it
    // has 3 or 5. Either way the texture pair starts at x[base], which stays inside the eight kept
    // numbers.
    const std::size_t base = normals ? 6 : 3;
    if (n.count != base && n.count != base + 2)
        return src.fail("a vertex needs " + std::to_string(base) + " or " +
                        std::to_string(base + 2) + " numbers, found " + std::to_string(n.count));
    const double *x = n.value;
    const bool uv = n.count == base + 2;
    vertices.push_back({_V(x[0], x[1], x[2]), normals ? _V(x[3], x[4], x[5]) : MeshVertex().normal,
                        uv ? x[base] : 0, uv ? x[base + 1] : 0, uv});
    return true;
}

bool readTriangle(LineSource &src, unsigned long nv, std::vector<unsigned> &indices)
{
    std::string_view line;
    if (!src.expect(line, "a triangle line"))
        return false;
    // The fields are judged as they are read, the first fault kept: a wrong count is
    // reported before it.
    unsigned corner[kTriangleCorners];
    std::string_view bad;
    bool outOfRange = false;
    Fields f(line);
    std::string_view t;
    unsigned long i = 0;
    bool good = false;
    std::size_t count = 0;
    for (; f.nextWhole(t, i, good); ++count) {
        if (count >= kTriangleCorners)
            continue;
        // Valid indices run from 0 to nv - 1: with 4 vertices, 3 passes and 4 is out of range. For
        // the line "0 9 x" the 9 is kept as the first fault and x is not recorded.
        if (bad.empty() && (!good || i >= nv)) {
            bad = t;
            outOfRange = good;
        }
        corner[count] = static_cast<unsigned>(i);
    }
    if (count != kTriangleCorners)
        return src.fail("a triangle needs 3 vertex indices, found " + std::to_string(count));
    if (!bad.empty() && !outOfRange)
        return src.fail("bad vertex index \"" + text(bad) + "\"");
    if (!bad.empty())
        return src.fail("vertex index " + text(bad) + " out of range (" + std::to_string(nv) +
                        " vertices)");
    // The three corners go in together after all checks, so the list grows in whole triangles and
    // holds no index at or above the group's vertex count.
    indices.insert(indices.end(), corner, corner + kTriangleCorners);
    return true;
}

// The text after a line's first word and the blanks that follow it.
std::string_view afterKeyword(std::string_view line)
{
    // The line may still have leading blanks, which must go before the keyword's length is cut
    // off. "  LABEL left wing" gives "left wing", inner blanks included.
    const std::string_view rest = skipBlanks(line);
    return skipBlanks(rest.substr(firstField(rest).size()));
}

// One group, from its first tag through its triangles. keep is false for an empty group.
bool readGroup(LineSource &src, MeshGroup &g, bool &keep)
{
    bool normals = true;
    std::string_view line;
    // Tags may come in any order before GEOM; of a repeated tag the last one counts. The loop ends
    // with line still holding the GEOM line, which is split below.
    for (;;) {
        if (!src.expect(line, "GEOM"))
            return false;
        const std::string_view tag = firstField(line);
        unsigned long n = 0;
        if (tag == "LABEL") {
            g.label = text(afterKeyword(line));
        } else if (tag == "MATERIAL") {
            if (!countLine(src, line, "MATERIAL", n))
                return false;
            g.material = static_cast<unsigned>(n);
        } else if (tag == "TEXTURE") {
            if (!countLine(src, line, "TEXTURE", n))
                return false;
            g.texture = static_cast<unsigned>(n);
        } else if (tag == "FLAG") {
            if (!countLine(src, line, "FLAG", n, kFlagBase))
                return false;
            g.flags = static_cast<DWORD>(n);
        } else if (tag == "NONORMAL") {
            normals = false;
        } else if (tag == "TEXWRAP" || tag == "ZBIAS") {
            // Drawing hints without effect on geometry.
        } else if (tag == "GEOM") {
            break;
        } else {
            return src.fail("unexpected \"" + text(tag) + "\" in a group");
        }
    }
    std::string_view f[kGeomLineFields];
    unsigned long nv = 0, nt = 0;
    if (splitFields(line, f, kGeomLineFields) != kGeomLineFields || !fieldUnsigned(f[1], nv) ||
        !fieldUnsigned(f[2], nt))
        return src.fail("expected \"GEOM <vertices> <triangles>\"");
    if (nv > kMaxGroupVertices)
        return src.fail("group has " + text(f[1]) + " vertices, at most " +
                        std::to_string(kMaxGroupVertices) + " allowed");
    g.vertices.reserve(nv); // bounded by the vertex limit above
    for (unsigned long i = 0; i < nv; ++i)
        if (!readVertex(src, normals, g.vertices))
            return false;
    // Nothing is reserved for nt, which has no limit here: a count larger than the file runs into
    // the end of the text and fails there.
    for (unsigned long t = 0; t < nt; ++t)
        if (!readTriangle(src, nv, g.indices))
            return false;
    // An empty group is still read to its last line, so that the source stands at the next group
    // when the caller drops it.
    keep = nv > 0 && nt > 0;
    return true;
}

// power is null for colours that cannot carry one, and then a fifth number is an error. Where it
// is given, four numbers leave *power unchanged and five set it.
bool readColour(LineSource &src, COLOUR4 &c, double *power)
{
    std::string_view line;
    LineNumbers n;
    if (!src.expect(line, "a colour line") || !readNumbers(src, line, n, "colour"))
        return false;
    const bool withPower = power && n.count == 5;
    if (n.count != 4 && !withPower)
        return src.fail(std::string("a colour needs 4 numbers") + (power ? " (5 with power)" : ""));
    const double *x = n.value;
    // Colours are kept in single precision: a larger number would become infinite.
    for (int i = 0; i < 4; ++i)
        if (std::fabs(x[i]) > std::numeric_limits<float>::max())
            return src.fail("colour value beyond single precision");
    c = {static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2]),
         static_cast<float>(x[3])};
    if (withPower)
        *power = x[4];
    return true;
}

// "KEY n" and then n lines, each giving one name (its first word). Names are stored as
// read, so a count larger than the file reserves nothing.
bool readNames(LineSource &src, std::string_view header, const char *key, const char *what,
               std::vector<std::string> &names)
{
    unsigned long n = 0;
    if (!countLine(src, header, key, n))
        return false;
    std::string_view line;
    for (unsigned long i = 0; i < n; ++i) {
        if (!src.expect(line, what))
            return false;
        names.push_back(text(firstField(line)));
    }
    return true;
}

bool readMaterials(LineSource &src, std::string_view header, Mesh &mesh)
{
    std::vector<std::string> names;
    if (!readNames(src, header, "MATERIALS", "a material name", names))
        return false;
    // Each name is written again as "MATERIAL <name>", which must fit a line too.
    const std::size_t longest = LineSource::kMaxLineChars - std::strlen("MATERIAL ");
    // The limit is 255 - 9 = 246: a 247-character name fits its own line in the list but would
    // make a 256-character MATERIAL line.
    for (const std::string &name : names)
        if (name.size() > longest)
            return src.fail("a material name longer than " + std::to_string(longest) +
                            " characters");
    std::string_view line;
    for (const std::string &name : names) {
        MeshMaterial mat;
        mat.name = name;
        if (!src.expect(line, "MATERIAL <name>"))
            return false;
        if (!keywordIs(line, "MATERIAL"))
            return src.fail("expected \"MATERIAL <name>\"");
        // Both arrays run in file order and share the index i, so the third line, specular, is the
        // one that may carry a power. A change of order must be made in both.
        double *power[kColourLines] = {nullptr, nullptr, &mat.power, nullptr};
        COLOUR4 *colour[kColourLines] = {&mat.diffuse, &mat.ambient, &mat.specular, &mat.emissive};
        for (int i = 0; i < kColourLines; ++i)
            if (!readColour(src, *colour[i], power[i]))
                return false;
        mesh.materials.push_back(mat);
    }
    return true;
}

// Runs after the whole text is read, since the groups come before the lists they refer to. The
// source then stands on its last line, so the message has to name the group as well.
bool checkReferences(LineSource &src, const Mesh &mesh)
{
    for (std::size_t i = 0; i < mesh.groups.size(); ++i) {
        const MeshGroup &g = mesh.groups[i];
        const std::string which = "group " + std::to_string(i);
        // A number equal to the list size passes: with two materials 0, 1 and 2 are accepted and 3
        // is not. It must therefore not be taken as a zero-based index into the list.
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
    std::string_view line;
    if (!src.expect(line, "MSHX1"))
        return false;
    if (countFields(line) != 1 || firstField(line) != "MSHX1")
        return src.fail("not a mesh file (first line is not \"MSHX1\")");
    unsigned long n = 0;
    if (!src.expect(line, "GROUPS") || !countLine(src, line, "GROUPS", n))
        return false;
    for (unsigned long i = 0; i < n; ++i) {
        MeshGroup g;
        bool keep = false;
        if (!readGroup(src, g, keep))
            return false;
        // Dropped groups leave no gap: if the first of three is empty, the third in the file gets
        // index 1, which is also how checkReferences numbers it.
        if (keep)
            mesh.groups.push_back(std::move(g));
    }
    // Both sections are optional but their order is fixed: with TEXTURES before MATERIALS, the
    // MATERIALS line is left over and ends in the "after the groups" error.
    bool more = src.next(line);
    if (more && keywordIs(line, "MATERIALS")) {
        if (!readMaterials(src, line, mesh))
            return false;
        more = src.next(line);
    }
    if (more && keywordIs(line, "TEXTURES")) {
        if (!readNames(src, line, "TEXTURES", "a texture file name", mesh.textures))
            return false;
        more = src.next(line);
    }
    if (more)
        return src.fail("unexpected \"" + text(firstField(line)) + "\" after the groups");
    // next returns false for an overlong line as well as for the end of the text, so the two have
    // to be told apart by whether an error is set.
    if (!src.error().empty())
        return false;
    return checkReferences(src, mesh);
}

} // namespace

bool parseMesh(std::istream &in, const std::string &name, Mesh &out, std::string *error)
{
    // src and the lines it hands out point into this buffer, so it must outlive them; src also
    // holds name by reference.
    const StreamText all(in);
    LineSource src(all.text(), name);
    Mesh mesh;
    const bool ok = parse(src, mesh);
    // out is replaced either way, so a failed read leaves an empty mesh instead of old or partial
    // contents. *error is written on failure and left untouched on success.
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

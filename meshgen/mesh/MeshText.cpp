/*
 * Writes a mesh as MSHX1 text and reads such text back. Writing validates every group before the
 * first line goes out, then emits the groups, the material names, the material blocks and an empty
 * texture list. Reading pulls non-blank lines through one LineReader shared by the helpers, so
 * each helper must consume exactly its own lines for the next to start in the right place. Both
 * directions return false on failure and put the reason in error if the caller gave one.
 */
#include "MeshText.h"

#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

namespace towermesh
{

namespace
{

// The simulator indexes a group's vertices with 16 bits.
constexpr std::size_t kMaxGroupVertices = 65535;

// Keeps the failure paths to one statement each; a null error only loses the message.
bool Fail(std::string *error, const std::string &what)
{
    if (error)
        *error = what;
    return false;
}

// With power the line gets a fifth number, which only the specular line carries.
void PutRgba(std::ostream &out, const Rgba &c, const float *power = nullptr)
{
    char line[128];
    if (power)
        std::snprintf(line, sizeof line, "%.3f %.3f %.3f %.3f %.1f\n", c.r, c.g, c.b, c.a, *power);
    else
        std::snprintf(line, sizeof line, "%.3f %.3f %.3f %.3f\n", c.r, c.g, c.b, c.a);
    out << line;
}

} // namespace

bool WriteMeshText(std::ostream &out, const Mesh &mesh, std::string *error)
{
    // All groups are checked before any output, so a refused mesh leaves the stream untouched.
    for (std::size_t g = 0; g < mesh.groups.size(); ++g) {
        const Group &grp = mesh.groups[g];
        std::string name = "group " + std::to_string(g);
        if (grp.vertices.empty() || grp.indices.size() < 3)
            return Fail(error, name + " is empty; the simulator would drop it");
        if (grp.vertices.size() > kMaxGroupVertices)
            return Fail(error, name + " has more vertices than the format can index");
        if (grp.indices.size() % 3 != 0)
            return Fail(error, name + " holds a partial triangle");
        // Material numbers start at 1 and 0 is the default, so with 2 materials the valid range is
        // 0 to 2.
        if (grp.material < 0 || grp.material > static_cast<int>(mesh.materials.size()))
            return Fail(error, name + " names a material that does not exist");
        for (unsigned i : grp.indices)
            if (i >= grp.vertices.size())
                return Fail(error, name + " indexes a vertex it does not have");
    }
    out << "MSHX1\n";
    out << "GROUPS " << mesh.groups.size() << "\n";
    char line[160];
    for (const Group &grp : mesh.groups) {
        // An empty label gets no line at all, and a long one is cut to 64 characters.
        if (!grp.label.empty())
            out << "LABEL " << grp.label.substr(0, 64) << "\n";
        out << "MATERIAL " << grp.material << "\n";
        out << "TEXTURE 0\n";
        // The second count is in triangles, not indices: 36 indices are written as 12.
        out << "GEOM " << grp.vertices.size() << " " << grp.indices.size() / 3 << "\n";
        for (const Vertex &v : grp.vertices) {
            // Four decimals, so 1.23456 is stored as 1.2346 and reading back does not restore the
            // exact value.
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %.4f %.4f\n", v.pos.x, v.pos.y,
                          v.pos.z, v.normal.x, v.normal.y, v.normal.z);
            out << line;
        }
        for (std::size_t t = 0; t < grp.indices.size(); t += 3)
            out << grp.indices[t] << " " << grp.indices[t + 1] << " " << grp.indices[t + 2] << "\n";
    }
    out << "MATERIALS " << mesh.materials.size() << "\n";
    // The names come first as a plain list, then the blocks in the same order; ReadMaterials pairs
    // them by position.
    for (const Material &m : mesh.materials)
        out << m.name << "\n";
    for (const Material &m : mesh.materials) {
        out << "MATERIAL " << m.name << "\n";
        PutRgba(out, m.diffuse);
        PutRgba(out, m.ambient);
        PutRgba(out, m.specular, &m.power);
        PutRgba(out, m.emissive);
    }
    out << "TEXTURES 0\n";
    // Stream errors persist, so one test at the end covers every write above.
    if (!out)
        return Fail(error, "the mesh could not be written");
    return true;
}

bool WriteMeshFile(const std::string &path, const Mesh &mesh, std::string *error)
{
    // The text is composed in memory first, so a mesh that fails its checks does not truncate an
    // existing file.
    std::ostringstream text;
    if (!WriteMeshText(text, mesh, error))
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text.str();
    // Closing flushes the buffer, so a write that fails only then still shows in the test below. A
    // failed open is caught there as well.
    file.close();
    if (!file)
        return Fail(error, "cannot write " + path);
    return true;
}

namespace
{

// Hands out the lines of a mesh text one by one and remembers where it is, for messages.
class LineReader
{
public:
    explicit LineReader(std::istream &in) : in_(in) {}
    // Skips lines of only spaces and tabs but counts them, so where() gives the number in the real
    // file. False means the input has ended.
    bool next(std::string &line)
    {
        while (std::getline(in_, line)) {
            ++number_;
            // Files are opened in binary, so a CRLF ending leaves its carriage return here.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.find_first_not_of(" \t") != std::string::npos)
                return true;
        }
        return false;
    }
    std::string where() const { return "line " + std::to_string(number_) + ": "; }

private:
    std::istream &in_;
    int number_ = 0;
};

// Matches a whole word: "MATERIALS 2" does not start with the tag "MATERIAL", because an S follows
// it instead of a blank or the line's end.
bool StartsWith(const std::string &line, const char *tag)
{
    std::size_t n = std::char_traits<char>::length(tag);
    return line.compare(0, n, tag) == 0 && (line.size() == n || line[n] == ' ' || line[n] == '\t');
}

bool ReadRgba(LineReader &lines, Rgba &c, float *power)
{
    std::string line;
    if (!lines.next(line))
        return false;
    std::istringstream s(line);
    if (!(s >> c.r >> c.g >> c.b >> c.a))
        return false;
    // A missing specular exponent is accepted as 0, while a missing colour component fails the
    // read.
    if (power && !(s >> *power))
        *power = 0;
    return true;
}

// Takes the GEOM line the caller has already read, then consumes one line per vertex and one per
// triangle.
bool ReadGroupGeometry(LineReader &lines, const std::string &geom, Group &grp, std::string *error)
{
    std::istringstream head(geom.substr(4));
    long nv = -1, nt = -1;
    // The vertex count is bounded before it sizes the list.
    if (!(head >> nv >> nt) || nv < 0 || nt < 0 || nv > static_cast<long>(kMaxGroupVertices))
        return Fail(error, lines.where() + "bad GEOM counts");
    std::string line;
    grp.vertices.resize(static_cast<std::size_t>(nv));
    for (Vertex &v : grp.vertices) {
        if (!lines.next(line))
            return Fail(error, lines.where() + "the vertex list ends early");
        std::istringstream s(line);
        if (!(s >> v.pos.x >> v.pos.y >> v.pos.z))
            return Fail(error, lines.where() + "bad vertex");
        // Normals are optional. All three are reset, since a short line may have filled some of
        // them.
        if (!(s >> v.normal.x >> v.normal.y >> v.normal.z))
            v.normal = {0, 0, 0};
    }
    grp.indices.resize(static_cast<std::size_t>(nt) * 3);
    for (std::size_t t = 0; t < grp.indices.size(); t += 3) {
        if (!lines.next(line))
            return Fail(error, lines.where() + "the triangle list ends early");
        std::istringstream s(line);
        long a, b, c;
        // Read as signed so that a negative index is seen and refused; with 8 vertices, 7 passes
        // and 8 fails.
        if (!(s >> a >> b >> c) || a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv)
            return Fail(error, lines.where() + "bad triangle");
        grp.indices[t] = static_cast<unsigned>(a);
        grp.indices[t + 1] = static_cast<unsigned>(b);
        grp.indices[t + 2] = static_cast<unsigned>(c);
    }
    return true;
}

// Expects the MATERIALS line in head, then all the names, then one block of a heading and four
// colour lines for each name.
bool ReadMaterials(LineReader &lines, const std::string &head, Mesh &mesh, std::string *error)
{
    long m = -1;
    std::istringstream(head.substr(9)) >> m;
    // A line without a number leaves m at -1 and is refused here.
    if (m < 0)
        return Fail(error, lines.where() + "bad MATERIALS count");
    std::string line;
    mesh.materials.resize(static_cast<std::size_t>(m));
    for (Material &mat : mesh.materials) {
        if (!lines.next(line))
            return Fail(error, lines.where() + "the material names end early");
        std::istringstream(line) >> mat.name;
    }
    for (Material &mat : mesh.materials) {
        if (!lines.next(line) || !StartsWith(line, "MATERIAL"))
            return Fail(error, lines.where() + "a MATERIAL block is missing");
        if (!ReadRgba(lines, mat.diffuse, nullptr) || !ReadRgba(lines, mat.ambient, nullptr) ||
            !ReadRgba(lines, mat.specular, &mat.power) || !ReadRgba(lines, mat.emissive, nullptr))
            return Fail(error, lines.where() + "bad material colour");
    }
    return true;
}

} // namespace

bool ReadMeshText(std::istream &in, Mesh &mesh, std::string *error)
{
    // Built aside and moved out only at the end, so a failed read leaves the caller's mesh as it
    // was.
    Mesh out;
    LineReader lines(in);
    std::string line;
    // Only the first five characters are compared; anything after them on the line is ignored.
    if (!lines.next(line) || line.compare(0, 5, "MSHX1") != 0)
        return Fail(error, "not a text mesh: the first line is not MSHX1");
    if (!lines.next(line) || !StartsWith(line, "GROUPS"))
        return Fail(error, lines.where() + "GROUPS expected");
    long ngroups = -1;
    std::istringstream(line.substr(6)) >> ngroups;
    if (ngroups < 0)
        return Fail(error, lines.where() + "bad GROUPS count");
    out.groups.resize(static_cast<std::size_t>(ngroups));
    for (Group &grp : out.groups) {
        // Header lines may come in any order before GEOM, which ends them. Unknown ones, such as
        // TEXTURE, are passed over.
        for (;;) {
            if (!lines.next(line))
                return Fail(error, lines.where() + "the file ends inside a group");
            if (StartsWith(line, "GEOM"))
                break;
            // Drops the tag and one separator; a bare LABEL gives an empty label.
            if (StartsWith(line, "LABEL"))
                grp.label = line.size() > 6 ? line.substr(6) : "";
            else if (StartsWith(line, "MATERIAL"))
                std::istringstream(line.substr(8)) >> grp.material;
        }
        if (!ReadGroupGeometry(lines, line, grp, error))
            return false;
    }
    // After the last group only MATERIALS matters; other lines, such as TEXTURES, are skipped.
    while (lines.next(line)) {
        if (StartsWith(line, "MATERIALS")) {
            if (!ReadMaterials(lines, line, out, error))
                return false;
        }
    }
    // Has to wait until here, because the materials follow the groups that refer to them.
    for (const Group &grp : out.groups)
        if (grp.material < 0 || grp.material > static_cast<int>(out.materials.size()))
            return Fail(error, "a group names a material that does not exist");
    mesh = std::move(out);
    return true;
}

bool ReadMeshFile(const std::string &path, Mesh &mesh, std::string *error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Fail(error, "cannot open " + path);
    return ReadMeshText(file, mesh, error);
}

} // namespace towermesh

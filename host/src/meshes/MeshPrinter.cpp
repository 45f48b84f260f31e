// Writer of the text mesh format.
#include "standin/MeshFile.h"

#include <cstdio>
#include <fstream>
#include <ostream>

namespace standin
{
namespace
{

// Enough to bring a float colour back exactly; positions are doubles and get rounded,
// 1.23456789012 to 1.23456789.
constexpr int kDigits = 9; // significant digits of every number written

std::string num(double v)
{
    // The longest finite results, such as "-1.23456789e-308", take 17 bytes with the NUL. From 1e9
    // on, %g writes an exponent ("1e+09"), a spelling anyDouble reads.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*g", kDigits, v);
    return buf;
}

void printColour(std::ostream &out, const COLOUR4 &c)
{
    out << num(c.r) << ' ' << num(c.g) << ' ' << num(c.b) << ' ' << num(c.a);
}

void printGroup(std::ostream &out, const MeshGroup &g)
{
    if (!g.label.empty())
        out << "LABEL " << g.label << '\n';
    out << "MATERIAL " << g.material << '\n';
    out << "TEXTURE " << g.texture << '\n';
    char flag[16];
    // Hexadecimal without a prefix, in the base readGroup expects: 255 becomes FF.
    std::snprintf(flag, sizeof flag, "%X", static_cast<unsigned>(g.flags));
    out << "FLAG " << flag << '\n';
    out << "GEOM " << g.vertices.size() << ' ' << g.triangleCount() << '\n';
    for (const MeshVertex &v : g.vertices) {
        // The normal is written for each vertex, so no NONORMAL tag is needed and a line has 6 or
        // 8 numbers.
        out << num(v.pos.x) << ' ' << num(v.pos.y) << ' ' << num(v.pos.z) << ' ' << num(v.normal.x)
            << ' ' << num(v.normal.y) << ' ' << num(v.normal.z);
        if (v.has_uv)
            out << ' ' << num(v.u) << ' ' << num(v.v);
        out << '\n';
    }
    // Written as t + 2 < size because size - 2 would wrap for an empty list. Of seven indices the
    // last is left out, as it makes no whole triangle.
    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3)
        out << g.indices[t] << ' ' << g.indices[t + 1] << ' ' << g.indices[t + 2] << '\n';
}

} // namespace

void printMesh(std::ostream &out, const Mesh &mesh)
{
    out << "MSHX1\n";
    out << "GROUPS " << mesh.groups.size() << '\n';
    for (const MeshGroup &g : mesh.groups)
        printGroup(out, g);
    out << "MATERIALS " << mesh.materials.size() << '\n';
    for (const MeshMaterial &m : mesh.materials)
        out << m.name << '\n';
    for (const MeshMaterial &m : mesh.materials) {
        out << "MATERIAL " << m.name << '\n';
        printColour(out, m.diffuse);
        out << '\n';
        printColour(out, m.ambient);
        out << '\n';
        printColour(out, m.specular);
        // Power goes on the specular line, the one place where readMaterials takes a fifth number.
        out << ' ' << num(m.power) << '\n';
        printColour(out, m.emissive);
        out << '\n';
    }
    out << "TEXTURES " << mesh.textures.size() << '\n';
    for (const std::string &t : mesh.textures)
        out << t << '\n';
}

bool writeMesh(const std::string &path, const Mesh &mesh, std::string *error)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out)
        printMesh(out, mesh);
    // A write error may show only when the buffer is emptied, so the flush comes before the test,
    // which also catches a failed open.
    out.flush();
    if (!out) {
        if (error)
            *error = path + ": cannot write the file";
        return false;
    }
    return true;
}

} // namespace standin

#include "HostMesh.h"

#include <cmath>

namespace towermesh
{

namespace
{

// The simulator indexes a group's vertices with 16 bits.
constexpr std::size_t kMaxGroupVertices = 65535;

// Returns false so that a check can report and leave in one statement; a null error just drops the
// text.
bool fail(std::string *error, const std::string &what)
{
    if (error)
        *error = what;
    return false;
}

// Positions and normals to a tenth of a micrometre: the last bits of sine and cosine differ
// between platforms' libraries, and the file should not.
constexpr double kGrid = 1e-7;

double snap(double v)
{
    // For example 0.12345678 becomes 0.1234568, while -0.00000001 rounds to -0.0 and the addition
    // makes it plain 0.0.
    return std::round(v / kGrid) * kGrid + 0.0; // + 0.0: no negative zero
}

VECTOR3 toVector(Vec3 v)
{
    return {{snap(v.x), snap(v.y), snap(v.z)}};
}

COLOUR4 toColour(Rgba c)
{
    return {c.r, c.g, c.b, c.a};
}

} // namespace

bool checkMesh(const Mesh &mesh, std::string *error)
{
    for (std::size_t g = 0; g < mesh.groups.size(); ++g) {
        const Group &grp = mesh.groups[g];
        const std::string name = "group " + std::to_string(g) + " (" + grp.label + ")";
        // One or two indices count as empty too, so they are reported here and not as a partial
        // triangle.
        if (grp.vertices.empty() || grp.indices.size() < 3)
            return fail(error, name + " is empty; the simulator would drop it");
        if (grp.vertices.size() > kMaxGroupVertices)
            return fail(error, name + " has more vertices than the format can index");
        if (grp.indices.size() % 3 != 0)
            return fail(error, name + " holds a partial triangle");
        // Material numbers start at 1, so the count itself is valid: with two materials 0, 1 and 2
        // pass and 3 fails.
        if (grp.material < 0 || grp.material > static_cast<int>(mesh.materials.size()))
            return fail(error, name + " names a material that does not exist");
        for (unsigned i : grp.indices)
            if (i >= grp.vertices.size())
                return fail(error, name + " indexes a vertex it does not have");
    }
    return true;
}

standin::Mesh toHostMesh(const Mesh &mesh)
{
    standin::Mesh out;
    for (const Group &grp : mesh.groups) {
        standin::MeshGroup g;
        g.label = grp.label;
        g.material = static_cast<unsigned>(grp.material);
        for (const Vertex &v : grp.vertices) {
            standin::MeshVertex mv;
            mv.pos = toVector(v.pos);
            mv.normal = toVector(v.normal);
            g.vertices.push_back(mv);
        }
        g.indices = grp.indices;
        out.groups.push_back(std::move(g));
    }
    for (const Material &m : mesh.materials) {
        standin::MeshMaterial mm;
        mm.name = m.name;
        mm.diffuse = toColour(m.diffuse);
        mm.ambient = toColour(m.ambient);
        mm.specular = toColour(m.specular);
        mm.emissive = toColour(m.emissive);
        mm.power = m.power;
        out.materials.push_back(mm);
    }
    return out;
}

} // namespace towermesh

// The simulator's text mesh format (MSHX1), read and written on its own: the host loads
// vessel meshes with it, tools read and draw the meshes they generate.
#ifndef STANDIN_MESHFILE_H
#define STANDIN_MESHFILE_H

#include "../OrbiterAPI.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace standin
{

struct MeshVertex {
    VECTOR3 pos = {{0, 0, 0}};
    VECTOR3 normal = {{0, 0, 0}};
    double u = 0, v = 0;
    bool has_uv = false;
};

struct MeshGroup {
    std::string label;
    unsigned material = 0; // 1-based into Mesh::materials, 0 the default material
    unsigned texture = 0;  // 1-based into Mesh::textures, 0 none
    DWORD flags = 0;
    std::vector<MeshVertex> vertices;
    std::vector<unsigned> indices; // three per triangle, 0-based, clockwise visible
    std::size_t triangleCount() const { return indices.size() / 3; }
};

struct MeshMaterial {
    std::string name;
    COLOUR4 diffuse = {1, 1, 1, 1}, ambient = {1, 1, 1, 1}, specular = {0, 0, 0, 1},
            emissive = {0, 0, 0, 1};
    double power = 0;
};

struct Mesh {
    std::vector<MeshGroup> groups;
    std::vector<MeshMaterial> materials;
    std::vector<std::string> textures;
};

// Reads a mesh. On failure out is left empty and error (when given) names the source
// and the line: "<name>:<line>: <what>". Groups without vertices or triangles are dropped,
// as the simulator drops them, which shifts the numbering of later groups.
OAPIFUNC bool parseMesh(std::istream &in, const std::string &name, Mesh &out,
                        std::string *error = nullptr);
OAPIFUNC bool readMesh(const std::string &path, Mesh &out, std::string *error = nullptr);

// Writes a mesh that readMesh reads back (numbers to 9 significant digits).
OAPIFUNC void printMesh(std::ostream &out, const Mesh &mesh);
OAPIFUNC bool writeMesh(const std::string &path, const Mesh &mesh, std::string *error = nullptr);

} // namespace standin

#endif

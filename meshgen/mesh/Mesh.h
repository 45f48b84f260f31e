// A mesh as the simulator's text mesh format holds it: numbered groups of triangles, each
// naming one material.
#ifndef MESHGEN_MESH_MESH_H
#define MESHGEN_MESH_MESH_H

#include "Vec3.h"

#include <string>
#include <vector>

namespace towermesh
{

struct Vertex {
    Vec3 pos, normal;
};

struct Group {
    std::string label;
    int material = 0; // 1-based index into Mesh::materials, 0 the simulator's default
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices; // three per triangle, clockwise seen from the front
};

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

struct Material {
    std::string name;
    Rgba diffuse, ambient, specular, emissive;
    float power = 0; // specular exponent
};

struct Mesh {
    std::vector<Group> groups;
    std::vector<Material> materials;
};

} // namespace towermesh

#endif

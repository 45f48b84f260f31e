#include "Render.h"

namespace towerrender
{

const std::vector<View> &TowerViews()
{
    static const std::vector<View> views = {
        {"overview", {{175, 95, 200}, {0, 70, -15}, {0, 1, 0}, 50}},
        {"arms", {{48, 158, 42}, {0, 132, -8}, {0, 1, 0}, 60}},
        {"qda", {{34, 52, 24}, {4, 27, -16}, {0, 1, 0}, 62}},
        {"plan", {{0, 320, -12}, {0, 0, -12}, {0, 0, 1}, 40}},
    };
    return views;
}

const View *FindView(const std::string &name)
{
    for (const View &v : TowerViews())
        if (v.name == name)
            return &v;
    return nullptr;
}

std::vector<Triangle> MeshTriangles(const towermesh::Mesh &mesh)
{
    std::vector<Triangle> out;
    for (const towermesh::Group &g : mesh.groups) {
        Triangle t;
        if (g.material >= 1 && g.material <= static_cast<int>(mesh.materials.size())) {
            const towermesh::Material &m = mesh.materials[static_cast<std::size_t>(g.material - 1)];
            t.colour = {m.diffuse.r, m.diffuse.g, m.diffuse.b};
            t.glow = {m.emissive.r, m.emissive.g, m.emissive.b};
        } else {
            t.colour = {0.7f, 0.7f, 0.7f};
        }
        for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k)
                t.v[k] = g.vertices[g.indices[i + static_cast<std::size_t>(k)]].pos;
            out.push_back(t);
        }
    }
    return out;
}

void AddGround(std::vector<Triangle> &tris, double y, double half_size)
{
    Triangle t;
    t.colour = {0.42f, 0.47f, 0.36f};
    Vec3 a = {-half_size, y, -half_size}, b = {half_size, y, -half_size},
         c = {half_size, y, half_size}, d = {-half_size, y, half_size};
    t.v[0] = a, t.v[1] = b, t.v[2] = c;
    tris.push_back(t);
    t.v[0] = a, t.v[1] = c, t.v[2] = d;
    tris.push_back(t);
}

} // namespace towerrender

#include "Render.h"

namespace towerrender
{

const std::vector<View> &towerViews()
{
    static const std::vector<View> views = {
        // The whole tower, upright in a tall picture, from the front right.
        {"overview", {{118, 78, 128}, {0, 72, -15}, {0, 1, 0}, 40}, 600, 800},
        // The top of the tower: carriage, cable, catch arms.
        {"arms", {{48, 158, 42}, {0, 132, -8}, {0, 1, 0}, 60}, 800, 600},
        // The QDA, its claw and links, the drive cylinder and the mount.
        {"qda", {{34, 52, 24}, {4, 27, -16}, {0, 1, 0}, 62}, 800, 600},
        // Straight down on the site, +z up the picture.
        {"plan", {{0, 320, -12}, {0, 0, -12}, {0, 0, 1}, 40}, 800, 600},
    };
    return views;
}

const View *findView(const std::string &name)
{
    for (const View &v : towerViews())
        if (v.name == name)
            return &v;
    return nullptr;
}

std::vector<Triangle> meshTriangles(const standin::Mesh &mesh)
{
    std::vector<Triangle> out;
    for (const standin::MeshGroup &g : mesh.groups) {
        Triangle t;
        t.colour = {0.7f, 0.7f, 0.7f};
        if (g.material >= 1 && g.material <= mesh.materials.size()) {
            const standin::MeshMaterial &m = mesh.materials[g.material - 1];
            t.colour = {m.diffuse.r, m.diffuse.g, m.diffuse.b};
            t.glow = {m.emissive.r, m.emissive.g, m.emissive.b};
        }
        for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                const VECTOR3 &p = g.vertices[g.indices[i + k]].pos;
                t.v[k] = {p.x, p.y, p.z};
            }
            out.push_back(t);
        }
    }
    return out;
}

void addGround(std::vector<Triangle> &tris, double y, double half_size)
{
    // Tiles a side: a lamp's pool of light on the ground shows tile by tile.
    constexpr int kTiles = 40;
    Triangle t;
    t.colour = {0.42f, 0.47f, 0.36f};
    const double tile = 2 * half_size / kTiles;
    for (int i = 0; i < kTiles; ++i) {
        for (int k = 0; k < kTiles; ++k) {
            const double x0 = -half_size + i * tile, z0 = -half_size + k * tile;
            Vec3 a = {x0, y, z0}, b = {x0 + tile, y, z0}, c = {x0 + tile, y, z0 + tile},
                 d = {x0, y, z0 + tile};
            t.v[0] = a, t.v[1] = b, t.v[2] = c;
            tris.push_back(t);
            t.v[0] = a, t.v[1] = c, t.v[2] = d;
            tris.push_back(t);
        }
    }
}

void addGlow(std::vector<Triangle> &tris, Vec3 pos, double radius_m, Rgb colour)
{
    // An octahedron: round enough at the size a lamp is seen.
    const Vec3 tip[6] = {{radius_m, 0, 0},  {-radius_m, 0, 0}, {0, radius_m, 0},
                         {0, -radius_m, 0}, {0, 0, radius_m},  {0, 0, -radius_m}};
    Triangle t;
    t.colour = {0, 0, 0};
    t.glow = colour;
    for (int x = 0; x < 2; ++x)
        for (int y = 2; y < 4; ++y)
            for (int z = 4; z < 6; ++z) {
                t.v[0] = pos + tip[x], t.v[1] = pos + tip[y], t.v[2] = pos + tip[z];
                tris.push_back(t);
            }
}

} // namespace towerrender

// Draws triangles given in tower coordinates into a picture: flat shaded under one distant
// light (or, at night, by the lamps of the scene), depth tested, over a plain sky. The tool
// vardon-render and the runner's report use it; both hand over the tower's groups as they stand
// (animated or as modelled).
#ifndef MESHGEN_RENDER_RENDER_H
#define MESHGEN_RENDER_RENDER_H

#include "../mesh/Vec3.h"
#include "Image.h"
#include "standin/MeshFile.h"

#include <string>
#include <vector>

namespace towerrender
{

using towermesh::Vec3;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

struct Triangle {
    Vec3 v[3];
    Rgb colour;        // lit by the light
    Rgb glow{0, 0, 0}; // added unlit (lamps)
};

struct Camera {
    Vec3 eye, target;
    Vec3 up{0, 1, 0};
    double fov_deg = 50; // horizontal field of view
};

// A spot lamp that lights what lies within its cone and range.
struct Lamp {
    Vec3 pos, dir; // dir: a unit vector
    Rgb colour;
    double range_m = 100;
    double half_angle_rad = 0.5;
};

// How a scene is lit: by day the sun over a blue sky; at night a dark sky, faint light
// and the lamps that are on.
struct Scene {
    bool night = false;
    std::vector<Lamp> lamps;
};

// A named camera looking at the tower, and the size of its picture.
struct View {
    std::string name;
    Camera camera;
    int width = 800, height = 600;
};

// The fixed views: "overview", "arms", "qda", "plan".
const std::vector<View> &towerViews();
// The view of that name, or null.
const View *findView(const std::string &name);

// Triangles of every group of a mesh (as read from its file, or in its animated pose as
// the host evaluates it), coloured by their materials.
std::vector<Triangle> meshTriangles(const standin::Mesh &mesh);
// Level ground around the tower at y (tower coordinates), so that pictures stand on something;
// in tiles, so that lamps can light a patch of it.
void addGround(std::vector<Triangle> &tris, double y = -0.5, double half_size = 400);
// A small glowing marker (a lamp, a beacon) of the given radius, m.
void addGlow(std::vector<Triangle> &tris, Vec3 pos, double radius_m, Rgb colour);

Image render(const std::vector<Triangle> &tris, const Camera &camera, int width, int height,
             const Scene &scene = Scene());

} // namespace towerrender

#endif

// vardon-render: draws the tower mesh to PNG pictures from the fixed views.
// Usage: vardon-render MESH.msh OUTDIR [VIEW...]   (default: every view)
// Writes OUTDIR/<view>.png.
#include "../mesh/MeshText.h"
#include "Render.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{

constexpr int kWidth = 800, kHeight = 600;

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vardon-render MESH.msh OUTDIR [VIEW...]\n");
        return 2;
    }
    towermesh::Mesh mesh;
    std::string error;
    if (!towermesh::ReadMeshFile(argv[1], mesh, &error)) {
        std::fprintf(stderr, "vardon-render: %s\n", error.c_str());
        return 1;
    }
    std::vector<const towerrender::View *> views;
    for (int i = 3; i < argc; ++i) {
        const towerrender::View *v = towerrender::FindView(argv[i]);
        if (!v) {
            std::fprintf(stderr, "vardon-render: no view named %s\n", argv[i]);
            return 2;
        }
        views.push_back(v);
    }
    if (views.empty())
        for (const towerrender::View &v : towerrender::TowerViews())
            views.push_back(&v);
    std::vector<towerrender::Triangle> tris = towerrender::MeshTriangles(mesh);
    towerrender::AddGround(tris);
    for (const towerrender::View *v : views) {
        std::string path = std::string(argv[2]) + "/" + v->name + ".png";
        if (!towerrender::WritePng(path, towerrender::Render(tris, v->camera, kWidth, kHeight))) {
            std::fprintf(stderr, "vardon-render: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

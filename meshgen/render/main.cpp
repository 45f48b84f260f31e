// vardon-render: pictures of the tower, from the fixed views.
//   vardon-render MESH.msh OUTDIR [VIEW...]
//       the mesh as modelled: OUTDIR/<view>.png
//   vardon-render --poses SIMROOT OUTDIR [VIEW...]
//       the tower of SIMROOT (its module and mesh) in each pose: OUTDIR/<pose>-<view>.png
#include "Poses.h"
#include "Render.h"
#include "VesselFrame.h"
#include "standin/Sim.h"
#include "standin/Visuals.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{

constexpr double kSettleStep_s = 0.01; // one pre-step, so the linkage solves run
const char kTower[] = "Vardon";

// Takes the triangles by value, so the ground goes into this copy and not into the caller's list.
// Stops at the first picture that cannot be written; those before it stay on disk.
bool drawViews(std::vector<towerrender::Triangle> tris, const std::string &prefix,
               const std::vector<const towerrender::View *> &views)
{
    towerrender::addGround(tris);
    for (const towerrender::View *v : views) {
        // The prefix brings its own separator: "out/" gives out/arms.png, and "out/" with a pose
        // name and "-" gives out/<pose>-arms.png.
        std::string path = prefix + v->name + ".png";
        if (!towerrender::writePng(path,
                                   towerrender::render(tris, v->camera, v->width, v->height))) {
            std::fprintf(stderr, "vardon-render: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

bool drawPoses(const std::string &root, const std::string &outdir,
               const std::vector<const towerrender::View *> &views)
{
    for (const towerrender::Pose &pose : towerrender::towerPoses()) {
        std::string scn = outdir + "/" + pose.name + ".scn";
        // The stream is a temporary, destroyed at the end of this statement; that flushes and
        // closes the file before loadScenario opens it by path.
        std::ofstream(scn, std::ios::binary | std::ios::trunc)
            << towerrender::poseScenario(pose, kTower);
        // A new Sim for each pose, so nothing carries over from the pose before.
        standin::Sim sim(root);
        std::string error;
        if (!sim.loadScenario(scn, &error)) {
            std::fprintf(stderr, "vardon-render: %s\n", error.c_str());
            return false;
        }
        // The scenario is needed only for loading. A failed load returns above this line and
        // leaves the file in the output directory.
        std::remove(scn.c_str());
        // Has to come before the animated meshes are read, or they would show the linkage
        // unsolved.
        sim.step(kSettleStep_s);
        OBJHANDLE tower = sim.vesselByName(kTower);
        standin::Mesh mesh;
        if (!standin::animatedMesh(sim, tower, 0, mesh)) {
            std::fprintf(stderr, "vardon-render: the tower in %s shows no mesh\n", root.c_str());
            return false;
        }
        std::vector<towerrender::Triangle> tris = towerrender::meshTriangles(mesh);
        // Other vessels are brought into the tower's frame, the one the cameras are given in. The
        // tower itself is left out because its triangles are already in the list, and a vessel
        // that shows no mesh is passed over without an error.
        for (OBJHANDLE other : sim.vessels()) {
            standin::Mesh guest;
            if (other != tower && towerrender::meshInFrameOf(sim, other, tower, guest))
                for (const towerrender::Triangle &t : towerrender::meshTriangles(guest))
                    tris.push_back(t);
        }
        if (!drawViews(tris, outdir + "/" + pose.name + "-", views))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool poses = !args.empty() && args[0] == "--poses";
    // With the flag gone both forms line up: args[0] is the input, args[1] the output directory
    // and view names start at args[2].
    if (poses)
        args.erase(args.begin());
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vardon-render MESH.msh OUTDIR [VIEW...]\n"
                             "       vardon-render --poses SIMROOT OUTDIR [VIEW...]\n");
        return 2;
    }
    // Names are resolved before any drawing, so an unknown one exits with 2 and no picture
    // written. The pointers stay valid because towerViews keeps its list in a static.
    std::vector<const towerrender::View *> views;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const towerrender::View *v = towerrender::findView(args[i]);
        if (!v) {
            std::fprintf(stderr, "vardon-render: no view named %s\n", args[i].c_str());
            return 2;
        }
        views.push_back(v);
    }
    // The loop variable must be a reference: its address is kept, and a copy would be gone after
    // each turn.
    if (views.empty())
        for (const towerrender::View &v : towerrender::towerViews())
            views.push_back(&v);
    if (poses)
        return drawPoses(args[0], args[1], views) ? 0 : 1;
    standin::Mesh mesh;
    std::string error;
    if (!standin::readMesh(args[0], mesh, &error)) {
        std::fprintf(stderr, "vardon-render: %s\n", error.c_str());
        return 1;
    }
    return drawViews(towerrender::meshTriangles(mesh), args[1] + "/", views) ? 0 : 1;
}

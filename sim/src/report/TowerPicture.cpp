#include "report/TowerPicture.h"

#include "standin/Visuals.h"

#ifdef SIM_HAVE_RENDER
#include "Render.h"

#include "Orbitersdk.h"
#endif

namespace sim
{

#ifdef SIM_HAVE_RENDER

namespace
{

// Picture size, pixels.
const int kPictureWidth = 420, kPictureHeight = 520;

// Where each moment is seen from: the launcher on the mount from the front quarter, a
// caught vessel from the front, where it hangs beside the tower rather than before it.
struct Shot {
    const char *moment;
    towerrender::Camera camera;
};
const Shot kShots[] = {
    {"captured", {{20, 115, 190}, {6, 100, -12}, {0, 1, 0}, 50}},
};
const char kDefaultView[] = "overview";

const towerrender::Camera *cameraFor(const std::string &moment)
{
    for (const Shot &s : kShots) {
        if (moment == s.moment) {
            return &s.camera;
        }
    }
    const towerrender::View *view = towerrender::FindView(kDefaultView);
    return view ? &view->camera : nullptr;
}
// Other vessels within this distance of the tower are drawn as plain upright boxes (they
// have no mesh of their own), m.
const double kNearby_m = 600;
// The box of a vessel: its length and width as fractions of its size (mean radius).
const double kBoxLength = 1.0, kBoxWidth = 0.08;
const towerrender::Rgb kVesselColour = {0.85f, 0.85f, 0.9f};

towermesh::Vec3 vec(const VECTOR3 &v)
{
    return {v.x, v.y, v.z};
}

// A box along the vessel's own axes, in tower coordinates.
void addVessel(const VESSEL &tower, const VESSEL &v, double size,
               std::vector<towerrender::Triangle> &tris)
{
    const double l = size * kBoxLength, w = size * kBoxWidth;
    towermesh::Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        const VECTOR3 local = _V(i & 1 ? w : -w, i & 2 ? w : -w, i & 4 ? l : -l);
        VECTOR3 global, inTower;
        v.Local2Global(local, global);
        tower.Global2Local(global, inTower);
        corner[i] = vec(inTower);
    }
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                     {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    towerrender::Triangle t;
    t.colour = kVesselColour;
    for (const auto &f : kFaces) {
        t.v[0] = corner[f[0]], t.v[1] = corner[f[1]], t.v[2] = corner[f[2]];
        tris.push_back(t);
        t.v[0] = corner[f[0]], t.v[1] = corner[f[2]], t.v[2] = corner[f[3]];
        tris.push_back(t);
    }
}

} // namespace

bool drawTower(standin::Sim &sim, OBJHANDLE tower, const std::string &moment, std::string &png,
               std::string &why)
{
    standin::Mesh mesh;
    const towerrender::Camera *camera = cameraFor(moment);
    const VESSEL *tw = oapiGetVesselInterface(tower);
    if (!camera || !tw || !standin::animatedMesh(sim, tower, 0, mesh) || mesh.groups.empty()) {
        why = "the tower's mesh was not loaded (the host's warnings say why)";
        return false;
    }
    std::vector<towerrender::Triangle> tris = towerrender::MeshTriangles(mesh);
    towerrender::AddGround(tris);
    for (OBJHANDLE h : sim.vessels()) {
        standin::VesselInfo info;
        const VESSEL *v = h != tower ? oapiGetVesselInterface(h) : nullptr;
        VECTOR3 rel;
        if (v && standin::vesselInfo(sim, h, info)) {
            v->GetRelativePos(tower, rel);
            if (rel.x * rel.x + rel.y * rel.y + rel.z * rel.z < kNearby_m * kNearby_m) {
                addVessel(*tw, *v, info.size, tris);
            }
        }
    }
    const towerrender::Image image =
        towerrender::Render(tris, *camera, kPictureWidth, kPictureHeight);
    const std::vector<std::uint8_t> bytes = towerrender::EncodePng(image);
    png.assign(bytes.begin(), bytes.end());
    return !png.empty();
}

#else

bool drawTower(standin::Sim &, OBJHANDLE, const std::string &, std::string &, std::string &why)
{
    why = "this build of vardon-sim has no drawing library";
    return false;
}

#endif

} // namespace sim

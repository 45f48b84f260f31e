#include "report/TowerPicture.h"

#include "standin/Visuals.h"

#include "Render.h"

#include "Orbitersdk.h"

#include <algorithm>
#include <cmath>

namespace sim
{

namespace
{

// Picture size, pixels.
const int kPictureWidth = 420, kPictureHeight = 520;

// A capture is seen close up, from the front quarter: the camera this far from the catch
// point, m, looking at a point this far below it (the held vessel hangs there), m.
const VECTOR3 kCloseEye_m = {{-8, 6, 42}};
const double kCloseLookBelow_m = 6;
const double kCloseFov_deg = 40;
const char kCloseMoment[] = "captured";
const char kDefaultView[] = "overview";

// The sun this far below the horizon or more makes it night, radians.
const double kNightBelow_rad = 0.0;
// Markers of the lamps that are on, m: a floodlight's lamp and the least size of a beacon.
const double kLampGlow_m = 0.6, kLeastBeaconGlow_m = 0.8;

bool cameraFor(const std::string &moment, const VECTOR3 *catch_point, towerrender::Camera &out)
{
    if (moment == kCloseMoment && catch_point) {
        const VECTOR3 &p = *catch_point;
        out.target = {p.x, p.y - kCloseLookBelow_m, p.z};
        out.eye = {p.x + kCloseEye_m.x, p.y + kCloseEye_m.y, p.z + kCloseEye_m.z};
        out.up = {0, 1, 0};
        out.fov_deg = kCloseFov_deg;
        return true;
    }
    const towerrender::View *view = towerrender::findView(kDefaultView);
    if (view) {
        out = view->camera;
    }
    return view != nullptr;
}

towerrender::Rgb rgb(float r, float g, float b)
{
    return {r, g, b};
}

// The lamps of the tower that are on, and whether the sun has set at its place.
towerrender::Scene sceneAt(const standin::Sim &sim, OBJHANDLE tower, const VESSEL &tw,
                           std::vector<towerrender::Triangle> &tris)
{
    towerrender::Scene scene;
    VECTOR3 own, fromSun, local;
    tw.GetGlobalPos(own);
    tw.GetRelativePos(sim.sun(), fromSun);
    tw.Global2Local(_V(own.x - fromSun.x, own.y - fromSun.y, own.z - fromSun.z), local);
    const double distance = std::sqrt(local.x * local.x + local.y * local.y + local.z * local.z);
    scene.night = distance > 0 && std::asin(local.y / distance) < -kNightBelow_rad;
    for (const standin::SpotLightInfo &l : standin::spotLights(sim, tower)) {
        if (!l.active) {
            continue;
        }
        towerrender::Lamp lamp;
        lamp.pos = {l.pos.x, l.pos.y, l.pos.z};
        lamp.dir = towermesh::unitOf({l.dir.x, l.dir.y, l.dir.z});
        lamp.colour = rgb(l.diffuse.r, l.diffuse.g, l.diffuse.b);
        lamp.range_m = l.range;
        lamp.half_angle_rad = l.penumbra / 2;
        scene.lamps.push_back(lamp);
        towerrender::addGlow(tris, lamp.pos, kLampGlow_m, lamp.colour);
    }
    for (const standin::BeaconInfo &b : standin::beacons(sim, tower)) {
        if (b.active) {
            towerrender::addGlow(tris, {b.pos.x, b.pos.y, b.pos.z},
                                 std::max(b.size, kLeastBeaconGlow_m),
                                 rgb(static_cast<float>(b.col.x), static_cast<float>(b.col.y),
                                     static_cast<float>(b.col.z)));
        }
    }
    return scene;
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

bool drawTower(standin::Sim &sim, OBJHANDLE tower, const std::string &moment,
               const VECTOR3 *catch_point, std::string &png, std::string &why)
{
    standin::Mesh mesh;
    towerrender::Camera camera;
    const VESSEL *tw = oapiGetVesselInterface(tower);
    if (!cameraFor(moment, catch_point, camera) || !tw ||
        !standin::animatedMesh(sim, tower, 0, mesh) || mesh.groups.empty()) {
        why = "the tower's mesh was not loaded (the host's warnings say why)";
        return false;
    }
    std::vector<towerrender::Triangle> tris = towerrender::meshTriangles(mesh);
    towerrender::addGround(tris);
    const towerrender::Scene scene = sceneAt(sim, tower, *tw, tris);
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
        towerrender::render(tris, camera, kPictureWidth, kPictureHeight, scene);
    const std::vector<std::uint8_t> bytes = towerrender::encodePng(image);
    png.assign(bytes.begin(), bytes.end());
    return !png.empty();
}

} // namespace sim

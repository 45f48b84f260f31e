// Read-back of what the simulator would be showing of a vessel: meshes and their
// animated pose, particle streams, spot lights and beacons.
// A module never includes this; tests, the runner and tools do.
#ifndef STANDIN_VISUALS_H
#define STANDIN_VISUALS_H

#include "../OrbiterAPI.h"
#include "MeshFile.h"
#include "Sim.h"

#include <string>
#include <vector>

namespace standin
{

// ---- View ----

// The vessel leaves the camera's view: its visual goes (clbkVisualDestroyed). False when it
// had none.
OAPIFUNC bool hideVessel(Sim &sim, OBJHANDLE h);
// The vessel comes (back) into view: a fresh visual (clbkVisualCreated), as the simulator
// makes one each time. False when it is in view already.
OAPIFUNC bool showVessel(Sim &sim, OBJHANDLE h);
// Whether vessels made from now on (by a call or a scenario) are in view from their start;
// they are unless this is set false.
OAPIFUNC void setStartInView(Sim &sim, bool in_view);

// ---- Meshes ----

struct MeshInfo {
    std::string name;    // as given to AddMesh, e.g. "quellin/vardon"
    std::string file;    // <root>/Meshes/<name>.msh
    bool loaded = false; // false when the file was missing or unreadable (logged)
    VECTOR3 offset = {{0, 0, 0}};
    WORD visibility = MESHVIS_EXTERNAL;
    std::size_t group_count = 0;
};

// An affine map of a group's vertices from the mesh file's pose to the current one:
// now = m * original + t (m is a rotation times scaling).
struct GroupTransform {
    MATRIX3 m = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    VECTOR3 t = {{0, 0, 0}};
};

// All of the vessel's meshes in AddMesh order (index = the mesh index AddMesh returned).
OAPIFUNC std::vector<MeshInfo> meshes(const Sim &sim, OBJHANDLE h);
OAPIFUNC bool meshInfo(const Sim &sim, OBJHANDLE h, UINT mesh, MeshInfo &out);
// The mesh as loaded from its file (unanimated); null when there is no such mesh.
OAPIFUNC const Mesh *meshData(const Sim &sim, OBJHANDLE h, UINT mesh);
OAPIFUNC std::size_t vertexCount(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group);
// Vertex positions in the vessel frame (the mesh offset included): as in the file, and
// where the current animation states put it. False when mesh, group or vertex does not exist.
OAPIFUNC bool originalVertex(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group, UINT vertex,
                             VECTOR3 &out);
OAPIFUNC bool currentVertex(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group, UINT vertex,
                            VECTOR3 &out);
// The current transform of a group in mesh coordinates (offset not included); identity
// for a group that no animation moves. False for an unknown mesh or group.
OAPIFUNC bool groupTransform(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group,
                             GroupTransform &out);
// The mesh in its current animated pose (vertices and normals moved, offset not included).
OAPIFUNC bool animatedMesh(const Sim &sim, OBJHANDLE h, UINT mesh, Mesh &out);
OAPIFUNC bool writeAnimatedMesh(const Sim &sim, OBJHANDLE h, UINT mesh, const std::string &path,
                                std::string *error = nullptr);

// ---- Animations ----

struct AnimationInfo {
    double initial_state = 0;
    double state = 0; // as last set, unclamped
    std::size_t component_count = 0;
};

OAPIFUNC std::vector<AnimationInfo> animations(const Sim &sim, OBJHANDLE h);
// False when the vessel has no animation of that id.
OAPIFUNC bool animationState(const Sim &sim, OBJHANDLE h, UINT anim, double &state);

// ---- Particle streams, lights, beacons ----

struct StreamInfo {
    PSTREAM_HANDLE handle = nullptr;
    PARTICLESTREAMSPEC spec{}; // the copy made by AddParticleStream (spec.tex as given)
    VECTOR3 pos = {{0, 0, 0}}, dir = {{0, 0, 0}};
    double level = 0;      // the pointed-to level as read at the last frame
    bool emitting = false; // level > 0 at the last frame
    std::string texture;   // file name of spec.tex ("Contrail4.dds"), empty when none
};

struct SpotLightInfo {
    LightEmitter *light = nullptr;
    VECTOR3 pos = {{0, 0, 0}}, dir = {{0, 0, 0}};
    double range = 0, att0 = 0, att1 = 0, att2 = 0, umbra = 0, penumbra = 0;
    COLOUR4 diffuse = {0, 0, 0, 0}, specular = {0, 0, 0, 0}, ambient = {0, 0, 0, 0};
    bool active = false;
};

// A beacon as read from its record at the last frame.
struct BeaconInfo {
    const BEACONLIGHTSPEC *record = nullptr;
    DWORD shape = 0;
    VECTOR3 pos = {{0, 0, 0}}, col = {{0, 0, 0}};
    double size = 0, falloff = 0, period = 0, duration = 0, tofs = 0;
    bool active = false;
    bool lit = false; // active and within the strobe's on-time
};

OAPIFUNC std::vector<StreamInfo> streams(const Sim &sim, OBJHANDLE h);
OAPIFUNC std::vector<SpotLightInfo> spotLights(const Sim &sim, OBJHANDLE h);
OAPIFUNC std::vector<BeaconInfo> beacons(const Sim &sim, OBJHANDLE h);

// The file name a particle texture handle was registered for ("Contrail4.dds"); empty for
// a handle the host did not make.
OAPIFUNC std::string particleTextureName(SURFHANDLE tex);

} // namespace standin

#endif

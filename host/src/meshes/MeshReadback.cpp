// Driver read-back of a vessel's meshes and their animated pose.
#include "standin/Visuals.h"

#include "animation/Affine.h"
#include "math/Vec.h"
#include "presentation/Lookup.h"

namespace standin
{
namespace
{

// nullptr stands for an unknown vessel and for an index past the end alike. The pointer leads into
// the MeshSet's vector, so it holds only until another mesh is added to the vessel.
const VesselMesh *meshOf(const Sim &sim, OBJHANDLE h, UINT mesh)
{
    const VesselRecord *rec = presented(sim, h);
    return rec ? rec->meshes.get(mesh) : nullptr;
}

const MeshVertex *vertexOf(const VesselMesh *m, UINT group, UINT vertex)
{
    // The order matters, as each test relies on the one before. A null m is allowed, so callers
    // can pass on meshOf's result unchecked.
    if (!m || group >= m->data.groups.size() || vertex >= m->data.groups[group].vertices.size())
        return nullptr;
    return &m->data.groups[group].vertices[vertex];
}

} // namespace

std::vector<MeshInfo> meshes(const Sim &sim, OBJHANDLE h)
{
    // Meshes whose file could not be read are listed too, so a position in the result equals the
    // mesh index.
    std::vector<MeshInfo> out;
    if (const VesselRecord *rec = presented(sim, h))
        for (UINT i = 0; i < rec->meshes.size(); ++i)
            out.push_back(rec->meshes.get(i)->info);
    return out;
}

bool meshInfo(const Sim &sim, OBJHANDLE h, UINT mesh, MeshInfo &out)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    if (m)
        out = m->info;
    return m != nullptr;
}

const Mesh *meshData(const Sim &sim, OBJHANDLE h, UINT mesh)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    return m ? &m->data : nullptr;
}

std::size_t vertexCount(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    return m && group < m->data.groups.size() ? m->data.groups[group].vertices.size() : 0;
}

bool originalVertex(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group, UINT vertex, VECTOR3 &out)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    const MeshVertex *v = vertexOf(m, group, vertex);
    // The vertex as loaded, with the mesh's offset but without animation; out is untouched on
    // failure.
    if (v)
        out = v->pos + m->info.offset;
    return v != nullptr;
}

bool currentVertex(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group, UINT vertex, VECTOR3 &out)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    const MeshVertex *v = vertexOf(m, group, vertex);
    if (!v)
        return false;
    // A vertex was found, so presented has a record for h and its result needs no test.
    const Affine pose = presented(sim, h)->animations.groupTransform(mesh, group);
    // Pose first, offset second, as the pose works in the mesh's own coordinates. A quarter turn
    // about the z axis with offset (10, 0, 0) takes (1, 0, 0) to (0, 1, 0) and then to (10, 1, 0);
    // the other way round it would end at (0, 11, 0).
    out = affine::apply(pose, v->pos) + m->info.offset;
    return true;
}

bool groupTransform(const Sim &sim, OBJHANDLE h, UINT mesh, UINT group, GroupTransform &out)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    if (!m || group >= m->data.groups.size())
        return false;
    out = presented(sim, h)->animations.groupTransform(mesh, group);
    return true;
}

bool animatedMesh(const Sim &sim, OBJHANDLE h, UINT mesh, Mesh &out)
{
    const VesselMesh *m = meshOf(sim, h, mesh);
    if (!m)
        return false;
    const AnimationSet &anims = presented(sim, h)->animations;
    // A copy, so posing leaves the vessel's mesh as loaded. Unlike currentVertex, this adds no
    // offset: the result, and the file writeAnimatedMesh makes of it, stay in mesh coordinates.
    out = m->data;
    for (UINT g = 0; g < out.groups.size(); ++g) {
        const Affine pose = anims.groupTransform(mesh, g);
        for (MeshVertex &v : out.groups[g].vertices) {
            v.pos = affine::apply(pose, v.pos);
            v.normal = affine::applyToNormal(pose, v.normal);
        }
    }
    return true;
}

bool writeAnimatedMesh(const Sim &sim, OBJHANDLE h, UINT mesh, const std::string &path,
                       std::string *error)
{
    Mesh posed;
    if (!animatedMesh(sim, h, mesh, posed)) {
        if (error)
            *error = "no mesh " + std::to_string(mesh) + " on that vessel";
        return false;
    }
    return writeMesh(path, posed, error);
}

} // namespace standin

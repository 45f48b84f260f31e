/*
 * Loads a vessel's meshes and keeps them in the order added. add builds the file path, reads the
 * file through readMesh and appends the result even when that fails, so each call yields a new
 * index. setVisibility takes such an index and refuses one past the end.
 */
#include "meshes/MeshSet.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr const char *kMeshFolder = "Meshes";
constexpr const char *kMeshExtension = ".msh";
} // namespace

std::string meshFile(const std::string &root, const std::string &name)
{
    std::string rel = name;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return root + "/" + kMeshFolder + "/" + rel + kMeshExtension;
}

UINT MeshSet::add(const std::string &root, const char *name, const VECTOR3 *ofs, std::string &error)
{
    VesselMesh m;
    m.info.name = name ? name : "";
    m.info.file = meshFile(root, m.info.name);
    if (ofs)
        m.info.offset = *ofs;
    error.clear();
    // A null name reads no file. After a failed read data is empty, so group_count becomes 0.
    m.info.loaded = name && readMesh(m.info.file, m.data, &error);
    if (!name)
        error = "AddMesh without a mesh name";
    m.info.group_count = m.data.groups.size();
    meshes_.push_back(std::move(m));
    return static_cast<UINT>(meshes_.size() - 1);
}

bool MeshSet::setVisibility(UINT idx, WORD mode)
{
    if (idx >= meshes_.size())
        return false;
    meshes_[idx].info.visibility = mode;
    return true;
}

} // namespace standin

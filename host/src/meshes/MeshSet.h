// The meshes of one vessel.
#ifndef STANDIN_MESHES_MESHSET_H
#define STANDIN_MESHES_MESHSET_H

#include "standin/MeshFile.h"
#include "standin/Visuals.h"

#include <string>
#include <vector>

namespace standin
{

struct VesselMesh {
    MeshInfo info;
    Mesh data; // as loaded; no groups when the file could not be read
};

class MeshSet
{
public:
    // Loads <root>/Meshes/<name>.msh and returns the new mesh's index. A file that cannot
    // be read still gives a mesh (without groups); error then names the file and line.
    UINT add(const std::string &root, const char *name, const VECTOR3 *ofs, std::string &error);
    bool setVisibility(UINT idx, WORD mode);

    std::size_t size() const { return meshes_.size(); }
    const VesselMesh *get(UINT idx) const { return idx < meshes_.size() ? &meshes_[idx] : 0; }

private:
    std::vector<VesselMesh> meshes_;
};

// The file a mesh name stands for: <root>/Meshes/<name>.msh, '\' taken as '/'.
std::string meshFile(const std::string &root, const std::string &name);

} // namespace standin

#endif

// The meshes of one vessel.
#ifndef STANDIN_MESHES_MESHSET_H
#define STANDIN_MESHES_MESHSET_H

namespace standin {

class MeshSet {
};

} // namespace standin

#endif

// Reading and writing the simulator's text mesh format ("MSHX1").
#ifndef MESHGEN_MESH_MESHTEXT_H
#define MESHGEN_MESH_MESHTEXT_H

#include "Mesh.h"

#include <iosfwd>
#include <string>

namespace towermesh
{

// Writes the mesh; false when a group is empty or too large for the format, or a material
// index is out of range (error says which).
bool WriteMeshText(std::ostream &out, const Mesh &mesh, std::string *error = nullptr);
bool WriteMeshFile(const std::string &path, const Mesh &mesh, std::string *error = nullptr);

// Reads a mesh; false with error naming the line when the text is not a valid mesh.
bool ReadMeshText(std::istream &in, Mesh &mesh, std::string *error = nullptr);
bool ReadMeshFile(const std::string &path, Mesh &mesh, std::string *error = nullptr);

} // namespace towermesh

#endif

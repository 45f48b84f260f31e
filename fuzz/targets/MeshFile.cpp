// The host's mesh reader: any text. A mesh it takes is written by the host's mesh writer
// into a text that reads back to the same mesh, written the same again.
#include "standin/MeshFile.h"
#include "Require.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    standin::Mesh mesh;
    std::string error;
    if (!standin::parseMesh(in, "fuzz.msh", mesh, &error)) {
        fuzz::require(!error.empty() && error.find('\n') == std::string::npos,
                      "a refused mesh names no single-line reason", error);
        fuzz::require(mesh.groups.empty() && mesh.materials.empty() && mesh.textures.empty(),
                      "a refused mesh leaves something behind");
        return 0;
    }
    std::ostringstream first;
    standin::printMesh(first, mesh);
    std::istringstream again(first.str());
    standin::Mesh reread;
    fuzz::require(standin::parseMesh(again, "printed.msh", reread, &error),
                  "a printed mesh does not read back", error);
    fuzz::require(reread.groups.size() == mesh.groups.size(), "groups lost in print and read");
    std::ostringstream second;
    standin::printMesh(second, reread);
    fuzz::require(first.str() == second.str(), "a printed mesh prints differently once read back");
    return 0;
}

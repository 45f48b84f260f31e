// meshgen: writes a mesh of the add-on in the simulator's text mesh format.
// Usage: meshgen tower|launcher|returner OUTPUT.msh
#include "mesh/HostMesh.h"
#include "tower/Tower.h"
#include "vessels/Vessels.h"

#include <cstdio>
#include <cstring>
#include <string>

// The exit status is 2 for a bad command line, 1 when the mesh fails its check or cannot be
// written, and 0 on success.
int main(int argc, char **argv)
{
    struct Which {
        const char *name;
        towermesh::Mesh (*build)();
    };
    const Which meshes[] = {{"tower", towermesh::buildTowerMesh},
                            {"launcher", towermesh::buildLauncherMesh},
                            {"returner", towermesh::buildReturnerMesh}};
    const Which *which = nullptr;
    // argc is tested before argv[1] is read, so any other number of arguments leaves which null
    // and ends in the usage text.
    for (const Which &w : meshes)
        if (argc == 3 && std::strcmp(argv[1], w.name) == 0)
            which = &w;
    if (!which) {
        std::fprintf(stderr, "usage: meshgen tower|launcher|returner OUTPUT.msh\n");
        return 2;
    }
    const towermesh::Mesh mesh = which->build();
    std::string error;
    // The check comes first and short-circuits: a mesh that fails it is neither converted nor
    // written.
    if (!towermesh::checkMesh(mesh, &error) ||
        !standin::writeMesh(argv[2], towermesh::toHostMesh(mesh), &error)) {
        std::fprintf(stderr, "meshgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

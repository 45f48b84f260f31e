// meshgen: writes the tower mesh in the simulator's text mesh format.
// Usage: meshgen OUTPUT.msh
#include "mesh/HostMesh.h"
#include "tower/Tower.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: meshgen OUTPUT.msh\n");
        return 2;
    }
    const towermesh::Mesh mesh = towermesh::BuildTowerMesh();
    std::string error;
    if (!towermesh::CheckMesh(mesh, &error) ||
        !standin::writeMesh(argv[1], towermesh::ToHostMesh(mesh), &error)) {
        std::fprintf(stderr, "meshgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

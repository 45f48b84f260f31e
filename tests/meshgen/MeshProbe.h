// Questions tests ask of a mesh in the host's form: where a group lies, where its round
// parts are centred, and whether one group's parts pass through another's solids.
#ifndef TESTS_MESHGEN_MESHPROBE_H
#define TESTS_MESHGEN_MESHPROBE_H

#include "mesh/Vec3.h"
#include "standin/MeshFile.h"

#include <vector>

namespace meshprobe
{

using towermesh::Vec3;

Vec3 posOf(const standin::MeshVertex &v);

struct Box {
    Vec3 min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
    void add(Vec3 p);
    bool contains(Vec3 p, double margin = 0) const;
    bool overlaps(const Box &o, double margin = 0) const;
};

Box boundsOf(const standin::MeshGroup &g);

// The vertices of group g that lie at 'radius' from the line through 'point' along 'axis':
// the rim of a round part (an eye, a hub, a pin) about that line. A part turning about the
// line keeps the centroid of its rim on it.
struct Rim {
    std::vector<unsigned> vertices;
    Vec3 centroid;
};
Rim rimAbout(const standin::MeshGroup &g, Vec3 point, Vec3 axis, double radius);
// Distance of p from the line through 'point' along 'axis'.
double distanceFromLine(Vec3 p, Vec3 point, Vec3 axis);
// Centroid of the given vertices of g (as they stand in g).
Vec3 centroidOf(const standin::MeshGroup &g, const std::vector<unsigned> &vertices);

// The closed solids a group is made of: triangles joined by shared edges.
struct Solid {
    Box bounds;
    std::vector<Vec3> tri; // three corners per triangle
};
std::vector<Solid> solidsOf(const standin::MeshGroup &g);

// How deep p lies inside the solid (0 when outside).
double depthInside(const Solid &s, Vec3 p);

// Points that stand for a group's surface: its vertices, edge midpoints and triangle centres.
std::vector<Vec3> surfacePoints(const standin::MeshGroup &g);

// The deepest that any surface point of 'points' lies inside any of 'solids', with where.
struct Penetration {
    double depth = 0;
    Vec3 where;
};
Penetration deepest(const std::vector<Vec3> &points, const std::vector<Solid> &solids);

} // namespace meshprobe

#endif

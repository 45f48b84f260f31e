/*
 * Splits mesh groups into solids, samples their surfaces and measures how deep points lie inside
 * them. solidsOf joins triangles that share an edge, depthInside decides inside or outside by
 * counting ray crossings and then takes the nearest surface distance, and deepest runs that for
 * each pair of point and solid. The rim functions work on vertices about a line instead. Nothing
 * is kept between calls.
 */
#include "MeshProbe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace meshprobe
{

using towermesh::cross;
using towermesh::dot;
using towermesh::lengthOf;
using towermesh::unitOf;

namespace
{

// Corners closer than this are the same corner (the file holds 9 significant digits).
constexpr double kWeld_m = 1e-4;
// A ray direction that meets no edge or face of the axis-aligned parts edge-on.
const Vec3 kRay = unitOf({0.5773, 0.6187, 0.5329});

using Key = std::tuple<long, long, long>;

// Rounds to a 0.1 mm grid so that corners can be compared exactly: x of 1.00002 and 0.99998 both
// give 10000.
Key keyOf(Vec3 p)
{
    return {std::lround(p.x / kWeld_m), std::lround(p.y / kWeld_m), std::lround(p.z / kWeld_m)};
}

int rootOf(std::vector<int> &parent, int i)
{
    // Each step also points i at its grandparent, which shortens later walks. With 3 to 2 to 1 to
    // 0, a call for 3 visits 1, then 0, and leaves 3 pointing at 1.
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Solves for the crossing in the triangle's own coordinates u and v. Both faces count, since the
// sign of det is not tested, and crossings behind the origin do not.
bool rayHits(Vec3 o, Vec3 a, Vec3 b, Vec3 c)
{
    Vec3 e1 = b - a, e2 = c - a, p = cross(kRay, e2);
    double det = dot(e1, p);
    // The ray runs parallel to the triangle, or the triangle has no area; dividing by det would be
    // meaningless.
    if (std::fabs(det) < 1e-14)
        return false;
    Vec3 t = o - a;
    double u = dot(t, p) / det;
    if (u < 0 || u > 1)
        return false;
    Vec3 q = cross(t, e1);
    double v = dot(kRay, q) / det;
    if (v < 0 || u + v > 1)
        return false;
    return dot(e2, q) / det > 0;
}

double segmentDistance(Vec3 p, Vec3 a, Vec3 b)
{
    Vec3 ab = b - a;
    // The tiny floor avoids dividing by zero when a equals b; the distance is then the one to a.
    // The clamp keeps the nearest point on the segment.
    double t = std::clamp(dot(p - a, ab) / std::max(dot(ab, ab), 1e-300), 0.0, 1.0);
    return lengthOf(p - (a + ab * t));
}

double triangleDistance(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
    Vec3 n = cross(b - a, c - a);
    double nn = lengthOf(n);
    // A triangle without area has no usable normal, so only its edges are measured.
    if (nn > 1e-14) {
        n = n * (1 / nn);
        double d = dot(p - a, n);
        Vec3 q = p - n * d;
        // The projected point must lie on the inner side of all three edges; otherwise the nearest
        // point is on an edge.
        bool inside = dot(cross(b - a, q - a), n) >= 0 && dot(cross(c - b, q - b), n) >= 0 &&
                      dot(cross(a - c, q - c), n) >= 0;
        if (inside)
            return std::fabs(d);
    }
    return std::min({segmentDistance(p, a, b), segmentDistance(p, b, c), segmentDistance(p, c, a)});
}

} // namespace

Vec3 posOf(const standin::MeshVertex &v)
{
    return {v.pos.x, v.pos.y, v.pos.z};
}

void Box::add(Vec3 p)
{
    // An empty box starts inverted, so the first point sets both corners, and until then it
    // contains nothing.
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

bool Box::contains(Vec3 p, double m) const
{
    return p.x >= min.x - m && p.x <= max.x + m && p.y >= min.y - m && p.y <= max.y + m &&
           p.z >= min.z - m && p.z <= max.z + m;
}

bool Box::overlaps(const Box &o, double m) const
{
    return o.min.x <= max.x + m && o.max.x >= min.x - m && o.min.y <= max.y + m &&
           o.max.y >= min.y - m && o.min.z <= max.z + m && o.max.z >= min.z - m;
}

Box boundsOf(const standin::MeshGroup &g)
{
    Box b;
    for (const standin::MeshVertex &v : g.vertices)
        b.add(posOf(v));
    return b;
}

double distanceFromLine(Vec3 p, Vec3 point, Vec3 axis)
{
    Vec3 k = unitOf(axis), d = p - point;
    return lengthOf(d - k * dot(d, k));
}

Rim rimAbout(const standin::MeshGroup &g, Vec3 point, Vec3 axis, double radius)
{
    Rim out;
    // Accepts vertices within 1 mm of the radius.
    for (unsigned i = 0; i < g.vertices.size(); ++i)
        if (std::fabs(distanceFromLine(posOf(g.vertices[i]), point, axis) - radius) < kWeld_m * 10)
            out.vertices.push_back(i);
    out.centroid = centroidOf(g, out.vertices);
    return out;
}

Vec3 centroidOf(const standin::MeshGroup &g, const std::vector<unsigned> &vertices)
{
    Vec3 sum;
    for (unsigned i : vertices)
        sum = sum + posOf(g.vertices[i]);
    return vertices.empty() ? sum : sum * (1.0 / static_cast<double>(vertices.size()));
}

std::vector<Solid> solidsOf(const standin::MeshGroup &g)
{
    std::size_t n = g.indices.size() / 3;
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    std::map<std::pair<Key, Key>, int> edge_owner;
    for (std::size_t t = 0; t < n; ++t)
        for (int e = 0; e < 3; ++e) {
            Key a = keyOf(posOf(g.vertices[g.indices[t * 3 + e]]));
            Key b = keyOf(posOf(g.vertices[g.indices[t * 3 + (e + 1) % 3]]));
            // Neighbouring triangles run along a shared edge in opposite directions; ordering the
            // ends gives both the same key.
            auto edge = a < b ? std::pair{a, b} : std::pair{b, a};
            auto [it, fresh] = edge_owner.emplace(edge, static_cast<int>(t));
            // Merges the two sets, so solids that touch only at a corner stay separate.
            if (!fresh)
                parent[rootOf(parent, static_cast<int>(t))] = rootOf(parent, it->second);
        }
    std::map<int, Solid> by_root;
    for (std::size_t t = 0; t < n; ++t) {
        Solid &s = by_root[rootOf(parent, static_cast<int>(t))];
        for (int k = 0; k < 3; ++k) {
            Vec3 p = posOf(g.vertices[g.indices[t * 3 + k]]);
            s.tri.push_back(p);
            s.bounds.add(p);
        }
    }
    std::vector<Solid> out;
    for (auto &kv : by_root)
        out.push_back(std::move(kv.second));
    return out;
}

double depthInside(const Solid &s, Vec3 p)
{
    if (!s.bounds.contains(p))
        return 0;
    int hits = 0;
    for (std::size_t i = 0; i < s.tri.size(); i += 3)
        hits += rayHits(p, s.tri[i], s.tri[i + 1], s.tri[i + 2]);
    // An even count means outside: a ray from within a cube leaves once, while one passing through
    // crosses twice. This holds only for closed solids.
    if (hits % 2 == 0)
        return 0;
    double d = 1e300;
    for (std::size_t i = 0; i < s.tri.size(); i += 3)
        d = std::min(d, triangleDistance(p, s.tri[i], s.tri[i + 1], s.tri[i + 2]));
    return d;
}

std::vector<Vec3> surfacePoints(const standin::MeshGroup &g)
{
    std::vector<Vec3> out;
    for (const standin::MeshVertex &v : g.vertices)
        out.push_back(posOf(v));
    for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
        Vec3 a = posOf(g.vertices[g.indices[t]]), b = posOf(g.vertices[g.indices[t + 1]]),
             c = posOf(g.vertices[g.indices[t + 2]]);
        // Centres and midpoints catch overlaps that miss every corner. Midpoints of shared edges
        // appear twice, which does not change a maximum.
        out.push_back((a + b + c) * (1.0 / 3));
        out.push_back((a + b) * 0.5);
        out.push_back((b + c) * 0.5);
        out.push_back((c + a) * 0.5);
    }
    return out;
}

Penetration deepest(const std::vector<Vec3> &points, const std::vector<Solid> &solids)
{
    Penetration worst;
    for (const Solid &s : solids)
        for (Vec3 p : points) {
            double d = depthInside(s, p);
            // With no point inside, depth stays 0 and where has no meaning.
            if (d > worst.depth)
                worst = {d, p};
        }
    return worst;
}

} // namespace meshprobe

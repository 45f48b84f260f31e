/*
 * Builds boxes, cut cones and flat rings as triangles appended to a mesh group. The box shapes
 * reduce to an OrientedBox that addBox turns into six quads, and a cylinder is a frustum with
 * equal radii. Winding is settled in one place, addTriangle, from an outward direction, so the
 * shapes need not care which way round they list corners. Faces that meet at a hard edge get their
 * own vertices, because a vertex carries a single normal.
 */
#include "Shapes.h"

#include <cmath>
#include <tuple>

namespace towermesh
{

namespace
{

constexpr double kPi = 3.14159265358979323846;

// The returned index stays good because the shapes only append to the group.
unsigned addVertex(Group &g, Vec3 p, Vec3 n)
{
    g.vertices.push_back({p, n});
    return static_cast<unsigned>(g.vertices.size() - 1);
}

// Appends triangle (a, b, c), flipped when needed so that it faces along 'outward'.
void addTriangle(Group &g, unsigned a, unsigned b, unsigned c, Vec3 outward)
{
    Vec3 pa = g.vertices[a].pos, pb = g.vertices[b].pos, pc = g.vertices[c].pos;
    // In these left-handed coordinates the cross product points at a viewer who sees a, b, c
    // clockwise. With a at the origin, b = (0,0,1), c = (1,0,0) and outward (0,1,0) the dot
    // product is 1 and the order is kept; with b and c exchanged it is -1 and they are swapped
    // back.
    if (dot(cross(pb - pa, pc - pa), outward) < 0)
        std::swap(b, c);
    g.indices.insert(g.indices.end(), {a, b, c});
}

// A flat quad p0..p3 (in order round its edge) with its own normal.
void addQuad(Group &g, const Vec3 (&p)[4], Vec3 n)
{
    unsigned i[4];
    for (int k = 0; k < 4; ++k)
        i[k] = addVertex(g, p[k], n);
    // Both triangles share the diagonal p0-p2, which is why the corners must come in order round
    // the edge.
    addTriangle(g, i[0], i[1], i[2], n);
    addTriangle(g, i[0], i[2], i[3], n);
}

// Any unit vector orthogonal to d.
Vec3 orthogonal(Vec3 d)
{
    // The probe must not be nearly parallel to d, or the cross product would shrink towards zero.
    // A vertical d therefore switches to the x axis.
    Vec3 probe = std::fabs(d.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    return unitOf(cross(d, probe));
}

} // namespace

OrientedBox axisBox(Vec3 min, Vec3 max)
{
    OrientedBox b;
    b.centre = (min + max) * 0.5;
    b.axis[0] = {1, 0, 0};
    b.axis[1] = {0, 1, 0};
    b.axis[2] = {0, 0, 1};
    // Expects min not above max: a negative half size would exchange two opposite faces while
    // their normals stayed, turning them inwards.
    b.half[0] = (max.x - min.x) * 0.5;
    b.half[1] = (max.y - min.y) * 0.5;
    b.half[2] = (max.z - min.z) * 0.5;
    return b;
}

OrientedBox memberBox(Vec3 a, Vec3 b, double half_width, double half_depth, Vec3 side)
{
    OrientedBox box;
    Vec3 along = unitOf(b - a);
    // Takes away the part of side that runs along the member: for a vertical member, side (1,1,0)
    // leaves (1,0,0).
    Vec3 s = side - along * dot(side, along);
    // A side parallel to the member leaves nothing to normalise, so any perpendicular direction is
    // used.
    s = lengthOf(s) > 1e-9 ? unitOf(s) : orthogonal(along);
    box.centre = (a + b) * 0.5;
    box.axis[0] = along;
    box.axis[1] = s;
    box.axis[2] = cross(along, s);
    box.half[0] = lengthOf(b - a) * 0.5;
    box.half[1] = half_width;
    box.half[2] = half_depth;
    return box;
}

void addBox(Group &g, const OrientedBox &box)
{
    for (int face = 0; face < 3; ++face) {
        // The other two axes span the face, taken cyclically; each of the six faces adds four
        // vertices of its own.
        Vec3 n = box.axis[face], u = box.axis[(face + 1) % 3], v = box.axis[(face + 2) % 3];
        double hn = box.half[face], hu = box.half[(face + 1) % 3], hv = box.half[(face + 2) % 3];
        for (double sign : {1.0, -1.0}) {
            Vec3 c = box.centre + n * (sign * hn);
            Vec3 quad[4] = {c + u * hu + v * hv, c - u * hu + v * hv, c - u * hu - v * hv,
                            c + u * hu - v * hv};
            addQuad(g, quad, n * sign);
        }
    }
}

void addAxisBox(Group &g, Vec3 min, Vec3 max)
{
    addBox(g, axisBox(min, max));
}

void addMember(Group &g, Vec3 a, Vec3 b, double half_width, double half_depth, Vec3 side)
{
    addBox(g, memberBox(a, b, half_width, half_depth, side));
}

void addCylinder(Group &g, Vec3 a, Vec3 b, double radius, int sides)
{
    addFrustum(g, a, b, radius, radius, sides);
}

void addFrustum(Group &g, Vec3 a, Vec3 b, double ra, double rb, int sides)
{
    Vec3 d = unitOf(b - a), u = orthogonal(d), v = cross(d, u);
    // The side leans by the change of radius over the length.
    double slope = (ra - rb) / lengthOf(b - a);
    std::vector<unsigned> ring_a, ring_b;
    for (int k = 0; k < sides; ++k) {
        double t = 2 * kPi * k / sides;
        Vec3 radial = u * std::cos(t) + v * std::sin(t);
        // With ra = 2, rb = 1 and length 1 the slope is 1, so the normal tilts 45 degrees towards
        // b, the thinner end.
        Vec3 n = unitOf(radial + d * slope);
        ring_a.push_back(addVertex(g, a + radial * ra, n));
        ring_b.push_back(addVertex(g, b + radial * rb, n));
    }
    for (int k = 0; k < sides; ++k) {
        int k1 = (k + 1) % sides;
        // The outward direction is taken at the middle of the side face, half a step past corner
        // k.
        double tm = 2 * kPi * (k + 0.5) / sides;
        Vec3 out = unitOf(u * std::cos(tm) + v * std::sin(tm) + d * slope);
        // Where a radius is 0 that ring shrinks to a point, and the triangle with an edge on it
        // would have no area.
        if (ra > 0)
            addTriangle(g, ring_a[k], ring_b[k1], ring_a[k1], out);
        if (rb > 0)
            addTriangle(g, ring_a[k], ring_b[k], ring_b[k1], out);
    }
    // The caps repeat the ring positions as new vertices, since their normals run along the axis
    // and not outwards.
    for (auto [centre, radius, n] : {std::tuple{a, ra, -d}, std::tuple{b, rb, d}}) {
        if (radius <= 0)
            continue;
        unsigned c = addVertex(g, centre, n);
        std::vector<unsigned> cap;
        for (int k = 0; k < sides; ++k) {
            double t = 2 * kPi * k / sides;
            cap.push_back(addVertex(g, centre + (u * std::cos(t) + v * std::sin(t)) * radius, n));
        }
        for (int k = 0; k < sides; ++k)
            addTriangle(g, c, cap[k], cap[(k + 1) % sides], n);
    }
}

// Only x and z of centre are used; the heights come from y0 and y1.
void addRing(Group &g, Vec3 centre, double r_in, double r_out, double y0, double y1, int sides)
{
    auto corner = [&](int k, double r, double y) {
        double t = 2 * kPi * k / sides;
        return Vec3{centre.x + r * std::sin(t), y, centre.z + r * std::cos(t)};
    };
    for (int k = 0; k < sides; ++k) {
        // Each segment is flat, so its outer and inner faces take the direction at the segment's
        // middle as their normal.
        double tm = 2 * kPi * (k + 0.5) / sides;
        Vec3 radial = {std::sin(tm), 0, std::cos(tm)};
        Vec3 top[4] = {corner(k, r_in, y1), corner(k, r_out, y1), corner(k + 1, r_out, y1),
                       corner(k + 1, r_in, y1)};
        Vec3 bottom[4] = {corner(k, r_in, y0), corner(k, r_out, y0), corner(k + 1, r_out, y0),
                          corner(k + 1, r_in, y0)};
        Vec3 outer[4] = {corner(k, r_out, y0), corner(k, r_out, y1), corner(k + 1, r_out, y1),
                         corner(k + 1, r_out, y0)};
        Vec3 inner[4] = {corner(k, r_in, y0), corner(k, r_in, y1), corner(k + 1, r_in, y1),
                         corner(k + 1, r_in, y0)};
        addQuad(g, top, {0, 1, 0});
        addQuad(g, bottom, {0, -1, 0});
        addQuad(g, outer, radial);
        addQuad(g, inner, -radial);
    }
}

} // namespace towermesh

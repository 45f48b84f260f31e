#include "FixtureMesh.h"

#include <cstdio>
#include <string>

namespace vardon_test
{
namespace
{
struct KeyPoint {
    unsigned group;
    VECTOR3 pos;
};

// Points of the parts the rig moves; every other group sits at the tower's foot.
const KeyPoint key_points[] = {
    {0, {{-3, 137.9, -6.4}}},    // second arm, toward its tip
    {1, {{3, 137.9, -6.4}}},     // first arm
    {2, {{7, 25, -30}}},         // QDA retraction
    {4, {{0, 150, -16.357}}},    // cable, above its anchor height
    {9, {{0, 140, -16.357}}},    // carriage
    {10, {{9.394, 0, -40.435}}}, // drive cylinder rod end as modelled
    {11, {{5, 0, -40.435}}},     // drive cylinder body
    {23, {{2, 25, -10}}},        // claw
    {24, {{-5.098, 0, -4.651}}}, // claw link a, -x side: the knee
    {25, {{-5.098, 0, -4.651}}}, // claw link b, -x side: the knee
    {26, {{5.098, 0, -4.651}}},  // claw link a, +x side: the knee
    {27, {{5.098, 0, -4.651}}},  // claw link b, +x side: the knee
    {28, {{9.034, 0, -39.796}}}, // QDA: anchor of the rod end
    {29, {{8, 25, -30}}},        // QDA
    {33, {{0, 25, -6}}},         // QDA mate, pushed
    {35, {{0, 27, -7.387}}},     // QDA mate, tilted
    {37, {{7, 26, -30}}},        // QDA retraction
};

const VECTOR3 elsewhere = {{0, 1, 0}};
// Quad size, m.
constexpr double quad = 0.1;
} // namespace

VECTOR3 fixtureVertex(unsigned group)
{
    for (const KeyPoint &k : key_points)
        if (k.group == group)
            return k.pos;
    return elsewhere;
}

std::string fixtureMeshText()
{
    std::string text = "MSHX1\nGROUPS " + std::to_string(fixture_group_count) + "\n";
    char line[128];
    for (unsigned g = 0; g < fixture_group_count; ++g) {
        const VECTOR3 p = fixtureVertex(g);
        text += "LABEL g" + std::to_string(g) + "\nMATERIAL 0\nTEXTURE 0\nGEOM 4 2\n";
        const double corners[4][2] = {{0, 0}, {quad, 0}, {quad, quad}, {0, quad}};
        for (const auto &c : corners) {
            std::snprintf(line, sizeof line, "%.6f %.6f %.6f 0 1 0\n", p.x + c[0], p.y, p.z + c[1]);
            text += line;
        }
        text += "0 1 2\n0 2 3\n";
    }
    text += "MATERIALS 0\nTEXTURES 0\n";
    return text;
}

} // namespace vardon_test

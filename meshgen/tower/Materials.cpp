/*
 * Builds the tower's list of materials from a table, one per row and in row order. The list is
 * made anew on each call, so a caller may change its own.
 */
#include "Materials.h"

namespace towermesh
{

std::vector<Material> towerMaterials()
{
    // name, diffuse rgb, specular power, emissive rgb; ambient follows diffuse.
    struct Row {
        const char *name;
        float r, g, b, power, er, eg, eb;
    };
    // Only the last two rows have an emissive colour; meshTriangles turns that into glow, which is
    // added unlit.
    static const Row rows[] = {
        {"steel", 0.62f, 0.63f, 0.65f, 20, 0, 0, 0},
        {"dark_steel", 0.25f, 0.26f, 0.28f, 10, 0, 0, 0},
        {"polished_steel", 0.85f, 0.86f, 0.88f, 60, 0, 0, 0},
        {"concrete", 0.70f, 0.68f, 0.63f, 0, 0, 0, 0},
        {"warning_paint", 0.95f, 0.72f, 0.05f, 5, 0, 0, 0},
        {"beacon_red", 0.80f, 0.05f, 0.05f, 5, 0.5f, 0.0f, 0.0f},
        {"lamp_white", 0.95f, 0.95f, 0.90f, 5, 0.6f, 0.6f, 0.55f},
    };
    std::vector<Material> out;
    for (const Row &row : rows) {
        Material m;
        m.name = row.name;
        m.diffuse = {row.r, row.g, row.b, 1};
        m.ambient = {row.r, row.g, row.b, 1};
        // One grey highlight for all the rows; they differ only in power.
        m.specular = {0.3f, 0.3f, 0.3f, 1};
        m.power = row.power;
        m.emissive = {row.er, row.eg, row.eb, 1};
        out.push_back(m);
    }
    return out;
}

} // namespace towermesh

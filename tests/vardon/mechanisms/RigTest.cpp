// The rig as the host shows it: where the mesh groups go for given animation states. The
// states come from a scenario, which the tower shows as soon as it is read.
#include "Geometry.h"
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace
{
using namespace vardon_test;
using namespace geometry;

// The eleven stored positions a scenario sets, one per animation.
enum Field {
    slew,
    arms,
    carriage,
    cable,
    qda,
    qda_mate,
    claw,
    link_a,
    link_b,
    ram_swing,
    ram_stroke,
    field_count
};
const char *const field_names[field_count] = {"slew",   "arms",      "carriage",  "cable",
                                              "qda",    "mate",      "claw",      "link a",
                                              "link b", "ram swing", "ram stroke"};

// Positions as a scenario stores them; a fresh Pose is the one the mesh is modelled at.
struct Pose {
    std::array<double, field_count> at = {0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    Pose withField(Field f, double v) const
    {
        Pose p = *this;
        p.at[f] = v;
        return p;
    }
    std::string poseText() const
    {
        std::string t;
        for (int f = 0; f < field_count; ++f)
            t += std::string(field_names[f]) + " " + std::to_string(at[f]) + ", ";
        return t;
    }
};

std::vector<std::string> poseLines(const Pose &p)
{
    const auto &a = p.at;
    char armprc[160], clawline[96], pstn[64];
    std::snprintf(armprc, sizeof armprc, "ARMPRC %.6f %.6f %.6f %.6f %.6f %.6f", a[slew], a[arms],
                  a[carriage], a[cable], a[qda], a[qda_mate]);
    // A claw code its machine does not know, though no step is taken.
    std::snprintf(clawline, sizeof clawline, "CLAW 9 %.6f %.6f %.6f", a[claw], a[link_a],
                  a[link_b]);
    std::snprintf(pstn, sizeof pstn, "PSTN %.6f %.6f", a[ram_swing], a[ram_stroke]);
    return {armprc, clawline, pstn};
}

// The parts a pilot sees move: their mesh groups, the positions that move them on their own,
// and the part they ride on. The tower itself is every group no other part lists.
struct Part {
    const char *name;
    std::vector<unsigned> groups;
    std::vector<Field> own;
    const char *parent; // null: the tower
    bool rigid;
};
const Part parts[] = {
    {"carriage", {9}, {carriage}, nullptr, true},
    {"cable", {4}, {cable}, nullptr, false}, // stretches
    {"first arm", {1}, {slew, arms}, "carriage", true},
    {"second arm", {0}, {slew, arms}, "carriage", true},
    {"QDA", {28, 29, 30, 31, 32}, {qda}, nullptr, true},
    {"QDA retraction", {2, 37}, {qda}, nullptr, true},
    {"QDA mate, tilting", {35}, {qda_mate}, nullptr, true},
    {"QDA mate, pushing", {33, 36, 44}, {qda_mate}, nullptr, true},
    {"claw", {23}, {claw}, "QDA", true},
    {"claw link a, +x", {26}, {link_a}, "claw", true},
    {"claw link a, -x", {24}, {link_a}, "claw", true},
    {"claw link b, +x", {27, 38, 40}, {link_b}, "QDA", true},
    {"claw link b, -x", {25, 39, 41}, {link_b}, "QDA", true},
    {"drive cylinder", {11}, {ram_swing}, nullptr, true},
    {"drive cylinder rod", {10}, {ram_stroke}, "drive cylinder", true},
};

std::vector<unsigned> towerGroups()
{
    std::vector<unsigned> out;
    for (unsigned g = 0; g < fixture_group_count; ++g) {
        bool listed = false;
        for (const Part &p : parts)
            for (unsigned pg : p.groups)
                listed = listed || pg == g;
        if (!listed)
            out.push_back(g);
    }
    return out;
}

const Part &partNamed(const std::string &name)
{
    for (const Part &p : parts)
        if (name == p.name)
            return p;
    ADD_FAILURE() << "no part " << name;
    return parts[0];
}

// The positions that move a part: its own, and those of every part it rides on.
std::vector<Field> movedBy(const Part &part)
{
    std::vector<Field> out = part.own;
    if (part.parent) {
        const std::vector<Field> above = movedBy(partNamed(part.parent));
        out.insert(out.end(), above.begin(), above.end());
    }
    return out;
}

// Poses where every position meets several values of the others: each through its range,
// the others cycling with other periods.
std::vector<Pose> mixedPoses()
{
    const std::vector<double> values[field_count] = {
        {0, 0.25, 0.5, 0.8, 1},
        {0, 0.5, 1},
        {0, 0.4, 1},
        {0, 1},
        {0, 0.0125, 0.5, 1},
        {0, 0.85, 0.95, 1},
        {0, 0.5, 1},
        {0, 0.3, 1},
        {0, 0.6},
        {0, 0.3, 0.7},
        {0, 0.5, 1},
    };
    const unsigned divisor[field_count] = {1, 1, 2, 3, 1, 4, 1, 1, 2, 1, 3};
    std::vector<Pose> out;
    for (unsigned i = 0; i < 12; ++i) {
        Pose p;
        for (int f = 0; f < field_count; ++f)
            p.at[f] = values[f][(i / divisor[f] + f) % values[f].size()];
        out.push_back(p);
    }
    return out;
}

// The fixture mesh with a small solid for each group instead of a flat quad, so that a part
// drawn out of shape in any direction shows; vertex 0 stays on the group's point.
std::string solidsMeshText()
{
    std::string text = "MSHX1\nGROUPS " + std::to_string(fixture_group_count) + "\n";
    const double corners[4][3] = {{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}, {0, 0, 0.1}};
    char line[128];
    for (unsigned g = 0; g < fixture_group_count; ++g) {
        const VECTOR3 p = fixtureVertex(g);
        text += "LABEL g" + std::to_string(g) + "\nMATERIAL 0\nTEXTURE 0\nGEOM 4 4\n";
        for (const auto &c : corners) {
            std::snprintf(line, sizeof line, "%.6f %.6f %.6f 0 1 0\n", p.x + c[0], p.y + c[1],
                          p.z + c[2]);
            text += line;
        }
        text += "0 1 2\n0 3 1\n0 2 3\n1 3 2\n";
    }
    return text + "MATERIALS 0\nTEXTURES 0\n";
}

class RigTest : public TowerTest
{
protected:
    RigTest() { folder.write("Meshes/quellin/vardon.msh", solidsMeshText()); }

    void show(const Pose &p)
    {
        newWorld();
        tower = loadTower(poseLines(p));
        for (unsigned g = 0; g < fixture_group_count; ++g)
            ASSERT_EQ(verticesIn(g), 4u) << "group " << g << " of the solids' mesh";
    }
    VECTOR3 positionNow(unsigned group, unsigned vertex = 0) const
    {
        VECTOR3 v = {{0, 0, 0}};
        EXPECT_TRUE(standin::currentVertex(*sim, tower, 0, group, vertex, v)) << group;
        return v;
    }
    VECTOR3 modelledAt(unsigned group, unsigned vertex) const
    {
        VECTOR3 v = {{0, 0, 0}};
        EXPECT_TRUE(standin::originalVertex(*sim, tower, 0, group, vertex, v)) << group;
        return v;
    }
    unsigned verticesIn(unsigned group) const
    {
        return static_cast<unsigned>(standin::vertexCount(*sim, tower, 0, group));
    }
    // How far the group's furthest vertex stands from where it is modelled.
    double distanceMoved(unsigned group) const
    {
        double most = 0;
        for (unsigned v = 0; v < verticesIn(group); ++v)
            most = std::max(most, distanceBetween(positionNow(group, v), modelledAt(group, v)));
        return most;
    }
    // Every group's transform at a pose, each pose shown once.
    const std::vector<standin::GroupTransform> &transformsAt(const Pose &p)
    {
        auto known = transforms.find(p.at);
        if (known != transforms.end())
            return known->second;
        show(p);
        std::vector<standin::GroupTransform> all(fixture_group_count);
        for (unsigned g = 0; g < fixture_group_count; ++g)
            EXPECT_TRUE(standin::groupTransform(*sim, tower, 0, g, all[g])) << g;
        return transforms[p.at] = all;
    }

    OBJHANDLE tower = nullptr;
    std::map<std::array<double, field_count>, std::vector<standin::GroupTransform>> transforms;
};

TEST_F(RigTest, EachGroupMovesWithExactlyThePositionsThatMoveItsPart)
{
    show(Pose());
    for (unsigned g = 0; g < fixture_group_count; ++g)
        EXPECT_LT(distanceMoved(g), 1e-9) << "group " << g << " in the modelled pose";
    for (int f = 0; f < field_count; ++f) {
        SCOPED_TRACE(field_names[f]);
        // Two positions, short of a full turn, one of them past where the QDA mate starts.
        double moved[fixture_group_count] = {};
        for (double v : {0.3, 0.95}) {
            show(Pose().withField(Field(f), v));
            for (unsigned g = 0; g < fixture_group_count; ++g)
                moved[g] = std::max(moved[g], distanceMoved(g));
        }
        for (const Part &part : parts) {
            const std::vector<Field> by = movedBy(part);
            const bool moves = std::find(by.begin(), by.end(), Field(f)) != by.end();
            for (unsigned g : part.groups) {
                if (moves)
                    EXPECT_GT(moved[g], 1e-3) << part.name << ": group " << g << " stays";
                else
                    EXPECT_LT(moved[g], 1e-9) << part.name << ": group " << g << " moves";
            }
        }
        for (unsigned g : towerGroups())
            EXPECT_LT(moved[g], 1e-9) << "the tower's group " << g << " moves";
    }
}

TEST_F(RigTest, EveryPartKeepsItsShape)
{
    std::vector<Part> rigid;
    for (const Part &p : parts)
        if (p.rigid)
            rigid.push_back(p);
    rigid.push_back({"the tower", towerGroups(), {}, nullptr, true});
    for (const Pose &pose : mixedPoses()) {
        SCOPED_TRACE(pose.poseText());
        show(pose);
        for (const Part &part : rigid) {
            std::vector<VECTOR3> now, modelled;
            for (unsigned g : part.groups)
                for (unsigned v = 0; v < verticesIn(g); ++v) {
                    now.push_back(positionNow(g, v));
                    modelled.push_back(modelledAt(g, v));
                }
            double worst = 0;
            for (std::size_t i = 0; i < now.size(); ++i)
                for (std::size_t j = i + 1; j < now.size(); ++j)
                    worst = std::max(worst, std::fabs(distanceBetween(now[i], now[j]) -
                                                      distanceBetween(modelled[i], modelled[j])));
            EXPECT_LT(worst, 1e-4) << part.name;
        }
    }
}

// A transform after another: first, then second.
standin::GroupTransform followedBy(const standin::GroupTransform &first,
                                   const standin::GroupTransform &second)
{
    standin::GroupTransform out;
    out.m = mul(second.m, first.m);
    out.t = plus(mul(second.m, first.t), second.t);
    return out;
}

double apart(const standin::GroupTransform &a, const standin::GroupTransform &b)
{
    double most = distanceBetween(a.t, b.t);
    for (int i = 0; i < 9; ++i)
        most = std::max(most, std::fabs(a.m.data[i] - b.m.data[i]));
    return most;
}

TEST_F(RigTest, EveryPartMovesOnItsOwnAndRidesOnItsParent)
{
    // What a part does by its own positions, carried by whatever its parent does; a part of
    // its own does only what its own positions say.
    for (const Pose &pose : mixedPoses()) {
        SCOPED_TRACE(pose.poseText());
        for (const Part &part : parts) {
            Pose alone;
            for (Field f : part.own)
                alone.at[f] = pose.at[f];
            const std::vector<standin::GroupTransform> here = transformsAt(pose);
            const std::vector<standin::GroupTransform> own = transformsAt(alone);
            for (unsigned g : part.groups) {
                const standin::GroupTransform expected =
                    part.parent ? followedBy(own[g], here[partNamed(part.parent).groups[0]])
                                : own[g];
                EXPECT_LT(apart(here[g], expected), 1e-6) << part.name << ": group " << g;
            }
        }
        for (unsigned g : towerGroups())
            EXPECT_LT(apart(transformsAt(pose)[g], standin::GroupTransform()), 1e-12) << g;
    }
}

// Where a part's point goes.
struct Motion {
    enum Kind { none, shift, turn, tilt, stretch } kind = none;
    // The shift, or the point the axis runs through (vertical for a turn, along +x for a tilt;
    // a stretch is vertical about its height).
    VECTOR3 v = {{0, 0, 0}};
    // Degrees, or the stretch's factor.
    double amount = 0;

    VECTOR3 applyTo(const VECTOR3 &p) const
    {
        switch (kind) {
        case shift:
            return plus(p, v);
        case turn:
            return aboutVertical(p, v, amount);
        case tilt:
            return aboutLateral(p, v, amount);
        case stretch:
            return _V(p.x, v.y + (p.y - v.y) * amount, p.z);
        case none:
            break;
        }
        return p;
    }
};

Motion shiftBy(double x, double y, double z)
{
    return {Motion::shift, _V(x, y, z), 0};
}
Motion turnAbout(const VECTOR3 &about, double deg)
{
    return {Motion::turn, about, deg};
}

struct RigRow {
    const char *what;
    std::vector<std::pair<Field, double>> set;
    std::vector<unsigned> groups;
    Motion first, then;
    double tolerance_m = 1e-5;
};

// clang-format off
const RigRow rig_rows[] = {
    {"the carriage lowered takes the arms down", {{carriage, 1}, {cable, 1}}, {9, 1, 0}, shiftBy(0, -100, 0), {}},
    {"the cable stretches about its anchor height", {{carriage, 1}, {cable, 1}}, {4},
     {Motion::stretch, _V(0, 143.61, 0), 21.408}, {}, 1e-4},
    {"slew at its right stop", {{slew, 1}}, {1, 0}, turnAbout(arm_pivot, 60), {}},
    {"slew at its left stop", {{slew, 0}}, {1, 0}, turnAbout(arm_pivot, -60), {}},
    {"arms open: the first", {{arms, 1}}, {1}, turnAbout(arm_pivot, -30), {}},
    {"arms open: the second", {{arms, 1}}, {0}, turnAbout(arm_pivot, 30), {}},
    {"slewed right, arms open: the first", {{slew, 1}, {arms, 1}}, {1}, turnAbout(arm_pivot, 30), {}},
    {"slewed right, arms open: the second", {{slew, 1}, {arms, 1}}, {0}, turnAbout(arm_pivot, 90), {}},
    {"QDA half retracted, not swung", {{qda, 0.0125}}, {28, 23}, {}, {}},
    {"QDA half retracted: the retraction", {{qda, 0.0125}}, {2, 37}, shiftBy(0, 0, -0.5), {}},
    {"QDA retracted, not swung", {{qda, 0.025}}, {28, 23}, {}, {}},
    {"QDA retracted: the retraction", {{qda, 0.025}}, {2, 37}, shiftBy(0, 0, -1), {}},
    {"QDA half swung, the claw on it", {{qda, 0.5125}}, {28, 23}, turnAbout(qda_pivot, 30), {}},
    {"QDA half swung: the retraction", {{qda, 0.5125}}, {2, 37}, shiftBy(0, 0, -1), turnAbout(qda_pivot, 30)},
    {"QDA swung out, the claw on it", {{qda, 1}}, {28, 23}, turnAbout(qda_pivot, 60), {}},
    {"QDA swung out: the retraction", {{qda, 1}}, {2, 37}, shiftBy(0, 0, -1), turnAbout(qda_pivot, 60)},
    {"QDA mate at 0.5: as modelled", {{qda_mate, 0.5}}, {35, 33}, {}, {}},
    {"QDA mate at 0.8: as modelled", {{qda_mate, 0.8}}, {35, 33}, {}, {}},
    {"QDA mate half tilted", {{qda_mate, 0.85}}, {35}, {Motion::tilt, mate_hinge, -25}, {}},
    {"QDA mate half tilted: not pushed", {{qda_mate, 0.85}}, {33}, {}, {}},
    {"QDA mate tilted", {{qda_mate, 0.9}}, {35}, {Motion::tilt, mate_hinge, -50}, {}},
    {"QDA mate tilted: not pushed", {{qda_mate, 0.9}}, {33}, {}, {}},
    {"QDA mate pushed: still tilted", {{qda_mate, 1}}, {35}, {Motion::tilt, mate_hinge, -50}, {}},
    {"QDA mate pushed", {{qda_mate, 1}}, {33}, shiftBy(0, 0, 1.3), {}},
    {"claw slid out, link a on it", {{claw, 1}}, {23, 26}, shiftBy(0, 0, -6.7), {}},
    {"claw slid out: link b stays on the QDA", {{claw, 1}}, {27}, {}, {}},
    {"links a full turn round", {{link_a, 1}, {link_b, 1}}, {24, 25, 26, 27}, {}, {}},
    {"drive cylinder a quarter turn round", {{ram_swing, 0.25}}, {11}, turnAbout(cylinder_base, -90), {}},
    {"drive cylinder rod retracted", {{ram_stroke, 1}}, {10}, shiftBy(-5, 0, 0), {}},
};
// clang-format on

TEST_F(RigTest, PartsStandWhereTheirMotionsPutThem)
{
    for (const RigRow &row : rig_rows) {
        SCOPED_TRACE(row.what);
        Pose p;
        for (const auto &[field, value] : row.set)
            p.at[field] = value;
        show(p);
        for (unsigned g : row.groups) {
            const VECTOR3 expected = row.then.applyTo(row.first.applyTo(fixtureVertex(g)));
            const VECTOR3 v = positionNow(g);
            EXPECT_LT(distanceBetween(v, expected), row.tolerance_m)
                << "group " << g << " at (" << v.x << ", " << v.y << ", " << v.z << "), expected ("
                << expected.x << ", " << expected.y << ", " << expected.z << ")";
        }
    }
}

} // namespace

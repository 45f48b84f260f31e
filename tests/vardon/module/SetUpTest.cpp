// What a fresh tower tells the host about itself, as the host recorded it.
#include "TowerWorld.h"
#include "standin/Visuals.h"

#include <cmath>
#include <cstring>

namespace
{
using namespace vardon_test;

// Each test starts with a new tower and the host's record of it, both taken before the test body
// runs a step. The expected numbers are therefore those of the tower as created.
class SetUpTest : public TowerTest
{
protected:
    void SetUp() override
    {
        tower = createTower();
        // A fatal failure here keeps the test body from running, so no test compares against an
        // unfilled record.
        ASSERT_TRUE(standin::vesselInfo(*sim, tower, info));
    }
    OBJHANDLE tower = nullptr;
    // Filled once in SetUp. A test that steps the simulation and wants the state afterwards has to
    // ask the host again.
    standin::VesselInfo info;
};

constexpr double pi = 3.14159265358979323846;

// The tolerance is absolute and per component. The default of 1e-12 leaves room for rounding at
// these sizes, where neighbouring doubles near 137.862 lie about 3e-14 apart. EXPECT rather than
// ASSERT lets one run report all three components.
void expectVector(const VECTOR3 &actual, double x, double y, double z, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x, x, tol);
    EXPECT_NEAR(actual.y, y, tol);
    EXPECT_NEAR(actual.z, z, tol);
}

TEST_F(SetUpTest, PostCreationWorksOutGravityAndLinkageRestGeometry)
{
    const vardon &t = towerFor(tower);
    // On the ground of the Earth, at the equator: the Earth's gravity at its surface lies in
    // this band, m/s^2.
    EXPECT_GT(t.local_gravity, 9.78);
    EXPECT_LT(t.local_gravity, 9.83);

    // Distances and angles of the claw linkage's triangle at rest, worked out by hand.
    EXPECT_NEAR(t.claw_span_rest, 3.299946, 1e-6);
    // The two links and the resting span are the sides of one triangle, so the three lengths and
    // the three angles below must change together.
    EXPECT_NEAR(t.claw_link_a_len, 6.876493, 1e-6);
    EXPECT_NEAR(t.claw_link_b_len, 4.852012, 1e-6);
    // Law of cosines, with the knee between the two links: (6.876493² + 4.852012² - 3.299946²) /
    // (2 * 6.876493 * 4.852012) = 0.8982, which is 26.07 degrees. The tower keeps radians; the
    // test converts to degrees.
    EXPECT_NEAR(t.claw_knee_rest * 180 / pi, 26.0737, 1e-4);
    EXPECT_NEAR(t.claw_link_b_rest * 180 / pi, 113.6668, 1e-4);
    // The three angles close the triangle: 26.0737 + 113.6668 + 40.2595 = 180.
    EXPECT_NEAR(t.claw_link_a_rest * 180 / pi, 40.2595, 1e-4);
    expectVector(t.qda_ram_lever, 2.514, 0, -2.913, 1e-9);
    EXPECT_NEAR(t.qda_ram_rest_len, 8.047, 1e-9);

    // Set once: steps leave it alone.
    const double before = t.local_gravity;
    stepFor(1.0, 3);
    // Compared exactly, so a value worked out again with even a tiny difference fails.
    EXPECT_EQ(t.local_gravity, before);
}

TEST_F(SetUpTest, PhysicalDefinitionAsTheHostRecordedIt)
{
    // Exact comparison suits values that are handed over as constants and not calculated.
    EXPECT_EQ(info.empty_mass, 1e6);
    EXPECT_EQ(info.size, 70);
    for (double cw : info.cw)
        EXPECT_EQ(cw, 1);
    expectVector(info.cross_sections, 100, 100, 100);
    expectVector(info.pmi, 100, 100, 100);
    expectVector(info.rot_drag, 1, 1, 1);
    expectVector(info.camera_offset, -5, 120, -20);

    // The feet stand 120 degrees apart on a circle of 50 m: sqrt(43.3² + 25²) = 50.0. They lie 0.5
    // m below the tower's origin.
    const double feet[3][3] = {{0, -0.5, 50}, {-43.3, -0.5, -25}, {43.3, -0.5, -25}};
    ASSERT_EQ(info.touchdown.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const TOUCHDOWNVTX &v = info.touchdown[i];
        expectVector(v.pos, feet[i][0], feet[i][1], feet[i][2]);
        // Each foot carries a third of the weight: 1e6 kg * 9.8 / 3 = 3.27e6 N, and divided by 1e9
        // N/m that is 3.3 mm.
        EXPECT_EQ(v.stiffness, 1e9); // pressed in 3.3 mm by the tower's weight
        EXPECT_EQ(v.damping, 3e7);
        EXPECT_EQ(v.mu, 0.7);
        EXPECT_EQ(v.mu_lng, 0.7);
    }
    // Standing on them, the tower's weight sinks it by less than a centimetre.
    ASSERT_TRUE(info.landed);
    // The origin is 0.5 m above the unloaded feet, so at rest it stands near 0.5 - 0.0033 = 0.4967
    // m. The upper limit is strict: a tower that does not press its feet in at all fails.
    EXPECT_GT(info.altitude_m, 0.5 - 0.01);
    EXPECT_LT(info.altitude_m, 0.5);

    const std::vector<standin::MeshInfo> meshes = standin::meshes(*sim, tower);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0].name, "quellin/vardon");
    EXPECT_EQ(meshes[0].visibility, MESHVIS_ALWAYS);
    expectVector(meshes[0].offset, 0, 0, 0);
    EXPECT_TRUE(meshes[0].loaded);
}

// The index matters as well as the point: swapping the order in which the two points are made
// fails here, even with both present.
TEST_F(SetUpTest, MountIsChildPointZeroAndCatchPointOne)
{
    const vardon &t = towerFor(tower);
    std::vector<standin::AttachmentInfo> children;
    // A parent point is reported as a failure but left out of the list, so the child indices below
    // still line up.
    for (const standin::AttachmentInfo &a : info.attachments) {
        EXPECT_FALSE(a.toparent) << a.id;
        if (!a.toparent)
            children.push_back(a);
    }
    // Stops the test before the loop reads children[0] and children[1].
    ASSERT_EQ(children.size(), 2u);
    const struct {
        const char *id;
        double y;
        ATTACHMENTHANDLE handle;
    } points[] = {{"MT", 21.7, t.mount_attach}, {"BST", 137.862, t.catch_attach}};
    for (int i = 0; i < 2; ++i) {
        const standin::AttachmentInfo &a = children[i];
        EXPECT_EQ(a.id, points[i].id);
        EXPECT_EQ(a.handle, points[i].handle);
        // The same handle is reached three ways: from the host's record, from the tower's own
        // member and by child index.
        EXPECT_EQ(t.GetAttachmentHandle(false, i), points[i].handle);
        expectVector(a.dir, 0, 1, 0);
        expectVector(a.rot, 0, 0, -1);
        EXPECT_FALSE(a.loose);
        EXPECT_EQ(a.attached, nullptr);
    }
    // The catch point rides with the arms from the first step on; until then it stands here.
    expectVector(children[0].pos, 0, 21.7, 0);
    expectVector(children[1].pos, 0, 137.862, 0);
    EXPECT_EQ(t.AttachmentCount(true), 0u);
}

typedef PARTICLESTREAMSPEC S;
// The stream fields that differ between records. The flags, lmin and amax are the same for every
// stream and are checked as constants in the test. The tables fill this by position, so the field
// order must match the columns.
struct ExpectedRecord {
    double srcsize, srcrate, v0, srcspread, lifetime, growthrate, atmslowdown;
    S::LTYPE ltype;
    S::LEVELMAP levelmap;
    double lmax;
    S::ATMSMAP atmsmap;
    double amin;
};
// clang-format off
//                                 size rate v0   spread life growth slow  ltype        levelmap      lmax atmsmap      amin
const ExpectedRecord base_vent   = {0.5, 15, 0.5, 15,    2,   1.5,   0.4,  S::EMISSIVE, S::LVL_SQRT,  1,   S::ATM_FLAT, 1};
const ExpectedRecord side_vent   = {0.3, 20, 5,   0.25,  2,   0.5,   0.75, S::EMISSIVE, S::LVL_SQRT,  1,   S::ATM_FLAT, 1};
const ExpectedRecord puff        = {0.5, 20, 8,   0.15,  1.2, 0.5,   1.25, S::EMISSIVE, S::LVL_SQRT,  1,   S::ATM_FLAT, 1};
const ExpectedRecord plume_core  = {40,  10, 250, 1.3,   1.5, 16,    3,    S::EMISSIVE, S::LVL_PSQRT, 1,   S::ATM_PLOG, 1e-4};
// With lmax 4, a level of 1 gives an opacity factor of sqrt(1/4) = 0.5, where the core with lmax 1
// already has its full value.
const ExpectedRecord plume_smoke = {30,  6,  250, 0.8,   0.8, 20,    3,    S::DIFFUSE,  S::LVL_PSQRT, 4,   S::ATM_PLOG, 1e-4};
// One row per stream in the order the tower adds them. Rows share records by pointer: both side
// vents use one, both puffs another. The two plume streams start at the same place and differ in
// record and texture.
const struct {
    double pos[3], dir[3];
    const ExpectedRecord *record;
    const char *texture;
} expected_streams[] = {
    {{0, 22, 0},     {0, -1, 0}, &base_vent,   ""},
    {{0, 26, -2.55}, {0, 0, -1}, &side_vent,   ""},
    {{0, 90, -2.55}, {0, 0, -1}, &side_vent,   ""},
    {{0, 60, -4.55}, {0, 0, -1}, &puff,        ""},
    {{0, 114, -4.55},{0, 0, -1}, &puff,        ""},
    {{0, -16, 0},    {0, -1, 0}, &plume_core,  ""},
    {{0, -16, 0},    {0, -1, 0}, &plume_smoke, "Contrail4.dds"},
};
// clang-format on

TEST_F(SetUpTest, SevenStreamsWithoutClientUseTheirPlainRecords)
{
    const std::vector<standin::StreamInfo> streams = standin::streams(*sim, tower);
    // The loop below runs to the host's count and indexes the table with it, so a mismatch has to
    // end the test here.
    ASSERT_EQ(streams.size(), std::size(expected_streams));
    for (std::size_t i = 0; i < streams.size(); ++i) {
        SCOPED_TRACE("stream " + std::to_string(i + 1));
        const standin::StreamInfo &s = streams[i];
        const auto &e = expected_streams[i];
        const ExpectedRecord &r = *e.record;
        expectVector(s.pos, e.pos[0], e.pos[1], e.pos[2]);
        expectVector(s.dir, e.dir[0], e.dir[1], e.dir[2]);
        EXPECT_EQ(s.spec.flags, 0u);
        EXPECT_EQ(s.spec.srcsize, r.srcsize);
        EXPECT_EQ(s.spec.srcrate, r.srcrate);
        EXPECT_EQ(s.spec.v0, r.v0);
        EXPECT_EQ(s.spec.srcspread, r.srcspread);
        EXPECT_EQ(s.spec.lifetime, r.lifetime);
        EXPECT_EQ(s.spec.growthrate, r.growthrate);
        EXPECT_EQ(s.spec.atmslowdown, r.atmslowdown);
        EXPECT_EQ(s.spec.ltype, r.ltype);
        EXPECT_EQ(s.spec.levelmap, r.levelmap);
        EXPECT_EQ(s.spec.lmin, 0);
        EXPECT_EQ(s.spec.lmax, r.lmax);
        EXPECT_EQ(s.spec.atmsmap, r.atmsmap);
        EXPECT_EQ(s.spec.amin, r.amin);
        EXPECT_EQ(s.spec.amax, 1);
        EXPECT_EQ(s.texture, e.texture);
        EXPECT_FALSE(s.emitting);
    }
}

TEST_F(SetUpTest, FloodlightsAreDefinedAndOff)
{
    const vardon &t = towerFor(tower);
    const std::vector<standin::SpotLightInfo> lights = standin::spotLights(*sim, tower);
    ASSERT_EQ(lights.size(), 2u);
    // Position, then direction. The lights stand at opposite corners and aim at the tower's axis,
    // 30 degrees upwards: 80 / 0.612 = 130.7 m along the beam, which meets the axis at 7 + 0.5 *
    // 130.7 = 72 m height.
    const double where[2][6] = {{80, 7, 80, -0.612, 0.5, -0.612}, {-80, 7, -80, 0.612, 0.5, 0.612}};
    for (int i = 0; i < 2; ++i) {
        const standin::SpotLightInfo &l = lights[i];
        EXPECT_EQ(l.light, t.floodlight[i]);
        expectVector(l.pos, where[i][0], where[i][1], where[i][2]);
        expectVector(l.dir, where[i][3], where[i][4], where[i][5]);
        EXPECT_EQ(l.range, 5000);
        // Intensity falls as 1 / (att0 + att1 * d + att2 * d²). At 100 m that is 1 / 1.0001, about
        // full; at the axis, 130.7 m away, about 0.58.
        EXPECT_EQ(l.att0, 1e-4);
        EXPECT_EQ(l.att1, 0);
        EXPECT_EQ(l.att2, 1e-4);
        // Full cone angles in radians: 90 degrees for the inner cone and 150 for the outer.
        EXPECT_NEAR(l.umbra, pi / 2, 1e-12);
        EXPECT_NEAR(l.penumbra, 5 * pi / 6, 1e-12);
        for (const COLOUR4 &c : {l.diffuse, l.specular}) {
            EXPECT_EQ(c.r, 1.0f);
            EXPECT_EQ(c.g, 1.0f);
            EXPECT_EQ(c.b, 0.9f);
            EXPECT_EQ(c.a, 0.0f);
        }
        EXPECT_EQ(l.ambient.r + l.ambient.g + l.ambient.b + l.ambient.a, 0.0f);
        EXPECT_FALSE(l.active);
        EXPECT_FALSE(l.light->IsActive());
    }
}

TEST_F(SetUpTest, FourDarkBeaconsReadFromTheRecord)
{
    const vardon &t = towerFor(tower);
    const std::vector<standin::BeaconInfo> beacons = standin::beacons(*sim, tower);
    ASSERT_EQ(beacons.size(), 4u);
    // On the tower's top, m.
    const double beacon_pos[4][3] = {{-9.925, 145.8, -28.673},
                                     {-0.051, 145.8, -18.766},
                                     {9.915, 145.8, -28.739},
                                     {0, 145.8, -38.656}};
    for (int i = 0; i < 4; ++i) {
        const standin::BeaconInfo &b = beacons[i];
        // The host holds the tower's own record and not a copy, so the records and the positions
        // they point to must stay in place as long as the beacons exist.
        EXPECT_EQ(b.record, &t.beacon[i]);
        EXPECT_EQ(t.beacon[i].pos, &t.beacon_pos[i]);
        EXPECT_EQ(b.shape, DWORD(BEACONSHAPE_STAR));
        expectVector(b.pos, beacon_pos[i][0], beacon_pos[i][1], beacon_pos[i][2]);
        expectVector(b.col, 1, 0.1, 0.1);
        EXPECT_EQ(b.size, 0.5);
        EXPECT_EQ(b.falloff, 0.5);
        // Lit for 0.2 s in every 4 s. With the same zero offset on all four, they flash together.
        EXPECT_EQ(b.period, 4);
        EXPECT_EQ(b.duration, 0.2);
        EXPECT_EQ(b.tofs, 0);
        EXPECT_FALSE(b.active);
        EXPECT_FALSE(b.lit);
    }
    // One colour for all.
    EXPECT_EQ(t.beacon[0].col, t.beacon[3].col);
}

// The initial state is the one in which the mesh is drawn. Slew starts at 0.5, so the arms can
// turn either way from the modelled pose; the others start at the end of their range.
TEST_F(SetUpTest, ElevenAnimationsOfSixteenComponentsShowTheModelledPose)
{
    const vardon &t = towerFor(tower);
    const std::vector<standin::AnimationInfo> anims = standin::animations(*sim, tower);
    ASSERT_EQ(anims.size(), 11u);
    const struct {
        UINT id;
        double initial;
        std::size_t components;
    } expected[] = {
        {t.anim_carriage, 0, 1},
        {t.anim_carriage_cable, 0, 1},
        {t.anim_slew, 0.5, 1},
        {t.anim_arms, 0, 2},
        {t.anim_qda, 0, 2},
        {t.anim_qda_mate, 0, 2},
        {t.anim_claw, 0, 1},
        {t.anim_claw_link_a, 0, 2},
        {t.anim_claw_link_b, 0, 2},
        {t.anim_qda_ram_swing, 0, 1},
        {t.anim_qda_ram_stroke, 0, 1},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("animation " + std::to_string(i));
        // The id is used as an index just below, so it has to be checked first.
        ASSERT_LT(expected[i].id, anims.size());
        // Made in this order.
        if (i > 0) {
            // Eleven rising ids, all below 11, can only be 0 to 10, so no two members share an
            // animation.
            EXPECT_GT(expected[i].id, expected[i - 1].id);
        }
        EXPECT_EQ(anims[expected[i].id].initial_state, expected[i].initial);
        EXPECT_EQ(anims[expected[i].id].component_count, expected[i].components);
    }
    // An empty slot means a component's transform was not made or not kept.
    for (const MGROUP_TRANSFORM *part : t.anim_parts)
        EXPECT_NE(part, nullptr);
}

} // namespace

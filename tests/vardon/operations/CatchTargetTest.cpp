// Which vessel the catch routine follows.
#include "OperationsWorld.h"

#include <algorithm>
#include <vector>

namespace vardon_test
{
namespace
{
// Finds out which vessel the catch follows by watching the arms, since the choice itself is not
// read. Each case places its candidates around the pivot, may type a target name, switches the
// catch on and runs a single step. The reach then gives away the distance of the vessel followed
// and the slew its side, so rival candidates must differ in these.
constexpr double dt_s = 0.1;
constexpr double default_reach_m = 10;
constexpr double slew_rate_per_s = 0.125;

struct Candidate {
    std::string grapple_id;
    double bearing_deg, reach_m, height_m;
    double sink_mps = 0; // 0: hovers; otherwise dropped from a crane, negative climbing
    bool on_mount = false;
    bool on_crane = false; // hanging on a crane's hook, its grapple point free
};

struct ChoiceCase : NamedCase {
    std::vector<Candidate> vessels; // in the host's list in this order, after the tower
    int chosen;                     // index in vessels, -1: none
    const char *named = nullptr;    // "C<index>" names a candidate; anything else as it stands
};

class TargetChoice : public OperationsTest, public ::testing::WithParamInterface<ChoiceCase>
{
protected:
    OBJHANDLE makeCandidate(const Candidate &c, const std::string &name)
    {
        const VECTOR3 p = fromPivot(c.bearing_deg, c.reach_m, c.height_m);
        if (c.on_mount) {
            // A launcher with a grapple point high on its body, standing on the mount.
            ClassSpec spec = launcherClass(craft_mass_kg, 0);
            spec.points.push_back({true, {{0, 0, 50}}, {{0, 0, 1}}, {{0, 1, 0}}, c.grapple_id});
            OBJHANDLE h = createVessel(name, "Stack", spec, startAt(_V(60, 0, 60)));
            EXPECT_TRUE(attachByBox(name));
            return h;
        }
        if (c.on_crane)
            return hangLander(name, p);
        if (c.sink_mps != 0)
            return dropLander(name, p, c.sink_mps);
        return hoverAt(name, p, c.grapple_id);
    }
};

TEST_P(TargetChoice, FollowsTheRightVessel)
{
    const ChoiceCase &c = GetParam();
    std::vector<OBJHANDLE> made;
    for (size_t i = 0; i < c.vessels.size(); ++i)
        made.push_back(makeCandidate(c.vessels[i], "C" + std::to_string(i)));
    if (c.named) {
        standin::tapKey(*sim, OAPI_KEY_P);
        ASSERT_TRUE(standin::confirmInputBox(*sim, c.named));
        ASSERT_STREQ(tower().catch_target, c.named);
    }
    pressCatch();
    for (size_t i = 0; i < c.vessels.size(); ++i)
        if (c.vessels[i].sink_mps != 0)
            steer(made[i], c.vessels[i].sink_mps);
    stepFor(dt_s);

    if (c.chosen < 0) {
        EXPECT_EQ(tower().arm_reach, default_reach_m);
        EXPECT_EQ(tower().slew_proc, 0.5);
        EXPECT_EQ(tower().arms_status, 1);
        return;
    }
    const Candidate &t = c.vessels[c.chosen];
    EXPECT_NEAR(tower().arm_reach, std::clamp(t.reach_m, 8.0, 28.0), 1e-3);
    EXPECT_NEAR(tower().slew_proc, 0.5 + (t.bearing_deg > 0 ? 1 : -1) * slew_rate_per_s * dt_s,
                1e-9);
}

const Candidate high_right = {"ARM", 30, 20, 100};
const Candidate high_left = {"ARM", -30, 15, 100};

INSTANTIATE_TEST_SUITE_P(
    Catch, TargetChoice,
    ::testing::Values(
        ChoiceCase{"first_listed_not_nearest", {{"ARM", 30, 900, 100}, {"ARM", -30, 12, 100}}, 0},
        ChoiceCase{"beyond_search_radius_skipped", {{"ARM", 30, 1100, 100}, high_left}, 1},
        ChoiceCase{"mounted_vessel_never_chosen", {{"ARM", 0, 0, 0, 0, true}, high_left}, 1},
        ChoiceCase{"lower_case_arm_qualifies", {{"arm", 30, 20, 100}}, 0},
        ChoiceCase{"longer_id_with_arm_qualifies", {{"ArmLock", 30, 20, 100}}, 0},
        ChoiceCase{"two_letters_do_not", {{"AR", 30, 20, 100}, high_left}, 1},
        ChoiceCase{"grapple_at_59_9_m_ignored", {{"ARM", 30, 20, 59.9}}, -1},
        ChoiceCase{"grapple_at_60_1_m_followed", {{"ARM", 30, 20, 60.1}}, 0},
        ChoiceCase{"low_first_vessel_blocks_later", {{"ARM", 30, 20, 30}, high_left}, -1},
        ChoiceCase{"holding_height_followed", {high_right}, 0},
        ChoiceCase{"sinking_followed", {{"ARM", 30, 20, 100, 5}}, 0},
        ChoiceCase{"climbing_ignored", {{"ARM", 30, 20, 100, -3}}, -1},
        ChoiceCase{"named_vessel_over_earlier_one", {high_right, high_left}, 1, "C1"},
        ChoiceCase{"named_vessel_too_far", {high_right, {"ARM", -30, 1100, 100}}, -1, "C1"},
        ChoiceCase{"named_planet", {high_right}, -1, "Earth"},
        ChoiceCase{"named_unknown_means_automatic", {high_right}, 0, "Nobody"},
        // A vessel on any parent is not free to be caught, by name or not.
        ChoiceCase{
            "vessel_on_a_parent_skipped", {{"ARM", 30, 20, 100, 0, false, true}, high_left}, 1},
        ChoiceCase{"named_vessel_on_a_parent", {{"ARM", 30, 20, 100, 0, false, true}}, -1, "C0"}),
    CaseName());

// A typed name that names no vessel yet: the tower takes the first vessel it finds until one
// of that name comes, by itself or in the place of the list's last vessel (the list as long
// as before), and follows that one from the step it is there.
class NameComesLater : public OperationsTest
{
protected:
    void typeName(const char *name)
    {
        standin::tapKey(*sim, OAPI_KEY_P);
        ASSERT_TRUE(standin::confirmInputBox(*sim, name));
    }
    // The reach the tower set in the last step: each vessel here stands at its own.
    double armReach() const { return tower().arm_reach; }
};

TEST_F(NameComesLater, FollowedFromTheStepItIsThere)
{
    hoverAt("First", fromPivot(30, 20, 100));
    typeName("Late");
    pressCatch();
    stepFor(dt_s);
    stepFor(dt_s);
    EXPECT_NEAR(armReach(), 20, 1e-3);

    hoverAt("Late", fromPivot(-30, 15, 100));
    stepFor(dt_s);
    EXPECT_NEAR(armReach(), 15, 1e-3);

    // Gone with the step after it was deleted: the first vessel again.
    oapiDeleteVessel(sim->vesselByName("Late"));
    stepFor(dt_s);
    stepFor(dt_s);
    EXPECT_NEAR(armReach(), 20, 1e-3);
}

TEST_F(NameComesLater, InThePlaceOfTheLastVessel)
{
    hoverAt("First", fromPivot(30, 20, 100));
    const OBJHANDLE last = hoverAt("Last", fromPivot(-30, 15, 100));
    typeName("Later");
    pressCatch();
    stepFor(dt_s);
    const std::size_t listed = sim->vessels().size();
    oapiDeleteVessel(last);
    stepFor(dt_s);
    EXPECT_NEAR(armReach(), 20, 1e-3);

    hoverAt("Later", fromPivot(10, 25, 100));
    ASSERT_EQ(sim->vessels().size(), listed);
    stepFor(dt_s);
    EXPECT_NEAR(armReach(), 25, 1e-3);
}

} // namespace
} // namespace vardon_test

// Bad input on the tower's own paths that the rooms' own tests leave out: numbers too large
// for the catch point's arithmetic, a catch target named after a body or the tower itself,
// and bytes of every kind on the tower's scenario lines.
#include "Finite.h"
#include "OperationsWorld.h"
#include "standin/Visuals.h"

#include <cmath>
#include <string>
#include <vector>

namespace vardon_test
{
namespace
{
constexpr double step_s = 0.1;
constexpr int frames = 20;

class InputPaths : public OperationsTest
{
protected:
    // A new world with a tower of these lines, a target hovering within reach of the arms (or
    // held on them) and a launcher on the mount.
    void loadWith(const std::vector<std::string> &lines, bool target_held = false)
    {
        newWorld();
        folder.writeClass("Rocket", launcherClass(craft_mass_kg, 0));
        folder.writeClass("Hover", returnerClass(craft_mass_kg));
        ShipBlock rocket = landedShip("Rocket", "Rocket", {"ATTACHED 0:0,Tower"});
        // Held at 150 m: a height counts with an orientation only, here upright (planet axes
        // at longitude and latitude 0, a hair from its place).
        std::vector<std::string> target_lines = {"AROT 90 0 90", "ALT 150"};
        if (target_held)
            target_lines.push_back("ATTACHED 0:1,Tower");
        ShipBlock target = landedShip("Target", "Hover", target_lines, 0.00001, -0.0001);
        loadScenario({landedShip("Tower", "vardon", lines), rocket, target});
        tower_h = sim->vesselByName("Tower");
        ASSERT_NE(towerOf(*sim, tower_h), nullptr);
    }
    // The same, flown a while.
    void loadAndFly(const std::vector<std::string> &lines)
    {
        loadWith(lines);
        stepFor(step_s, frames);
    }

    // Where the host has the tower's catch point, tower frame.
    VECTOR3 catchPoint() const
    {
        standin::VesselInfo info;
        EXPECT_TRUE(standin::vesselInfo(*sim, tower_h, info));
        for (const standin::AttachmentInfo &a : info.attachments) {
            if (a.id == "BST")
                return a.pos;
        }
        ADD_FAILURE() << "no catch point";
        return _V(0, 0, 0);
    }

    // Every place and state the host shows of every vessel is a finite number.
    void expectAllFinite()
    {
        for (OBJHANDLE h : sim->vessels()) {
            standin::VesselInfo info;
            ASSERT_TRUE(standin::vesselInfo(*sim, h, info));
            EXPECT_TRUE(isFinite(info.global_pos)) << info.name;
            for (const standin::AttachmentInfo &a : info.attachments)
                EXPECT_TRUE(isFinite(a.pos) && isFinite(a.dir) && isFinite(a.rot))
                    << info.name << " " << a.id;
            for (const standin::AnimationInfo &a : standin::animations(*sim, h))
                EXPECT_TRUE(std::isfinite(a.state)) << info.name;
        }
    }
};

struct LinesCase : NamedCase {
    std::vector<std::string> lines;
    // The same lines without the fields no catch point can take: those are refused as they
    // are read, so the catch point stands where these put it, step by step. Empty: not checked.
    std::vector<std::string> in_range;
    // The target is held on the arms.
    bool held = false;
};

class HugeNumbers : public InputPaths, public ::testing::WithParamInterface<LinesCase>
{
};

// The catch point never takes a place no number can hold.
TEST_P(HugeNumbers, NeverPutTheCatchPointOrAHeldVesselAtInfinity)
{
    const LinesCase &c = GetParam();
    std::vector<VECTOR3> expected;
    if (!c.in_range.empty()) {
        loadWith(c.in_range, c.held);
        for (int i = 1; i <= frames; ++i) {
            stepFor(step_s);
            expected.push_back(catchPoint());
        }
    }
    loadWith(c.lines, c.held);
    const OBJHANDLE target = sim->vesselByName("Target");
    for (int i = 1; i <= frames; ++i) {
        stepFor(step_s);
        SCOPED_TRACE("step " + std::to_string(i));
        if (!expected.empty()) {
            EXPECT_LT(distanceBetween(catchPoint(), expected[i - 1]), 1e-9);
        }
        if (c.held) {
            ASSERT_EQ(catchPointVessel(), target);
            EXPECT_LT(distanceBetween(pointInTower(target, "ARM"), catchPoint()), 1e-3);
        }
    }
    expectAllFinite();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HugeNumbers,
    ::testing::Values(LinesCase{{"carriage_far_below_catching"},
                                {"ARMPRC 0.5 0 1e307 0 0 1", "STTS 1 0 0 0 0"},
                                {"ARMPRC 0.5 0", "STTS 1 0 0 0 0"}},
                      LinesCase{{"carriage_far_below_holding_a_vessel"},
                                {"ARMPRC 0.5 0 -1e307 0 0 1", "PRMS 10 0 1"},
                                {"ARMPRC 0.5 0", "PRMS 10 0 1"},
                                true},
                      LinesCase{{"carriage_far_below_held"},
                                {"ARMPRC 0.5 0 -1e307 0 0 1", "PRMS 10 0 1", "STTS 1 0 0 0 0"},
                                {"ARMPRC 0.5 0", "PRMS 10 0 1", "STTS 1 0 0 0 0"}},
                      LinesCase{{"carriage_rate_far_upward"},
                                {"ARMPRC 0.5 1 0.2 0 0 1", "PRMS 10 -1e308 0", "STTS 1 0 0 0 0"},
                                {}},
                      LinesCase{{"reach_and_slew_far_out"},
                                {"ARMPRC 1e300 1e300 1e300 1e300 1e300 1e300", "PRMS 1e308 1e308 0",
                                 "CLAW 0 1e308 1e308 1e308", "PSTN 1e308 -1e308"},
                                {}},
                      LinesCase{{"timer_far_out"}, {"STTS 0 2 0 0 1e308"}, {}}),
    CaseName());

struct TargetCase : NamedCase {
    const char *name;
};

class TargetNames : public InputPaths, public ::testing::WithParamInterface<TargetCase>
{
};

// Neither a body nor the tower itself is a vessel to catch: the tower waits, arms open.
TEST_P(TargetNames, ThatNameNoVesselToCatchLeaveTheArmsWaiting)
{
    loadAndFly({std::string("TRGT ") + GetParam().name, "STTS 1 0 0 0 0"});
    EXPECT_EQ(tower().catch_enabled, 1);
    EXPECT_EQ(tower().catch_held, 0);
    EXPECT_GT(tower().arms_proc, 0);
    EXPECT_NE(tower().arms_status, 3);
    EXPECT_EQ(tower().slew_proc, 0.5);
    expectAllFinite();
}

INSTANTIATE_TEST_SUITE_P(Names, TargetNames,
                         ::testing::Values(TargetCase{{"the_planet"}, "Earth"},
                                           TargetCase{{"the_sun"}, "sun"},
                                           TargetCase{{"the_tower"}, "Tower"},
                                           TargetCase{{"the_launcher"}, "Rocket"}),
                         CaseName());

// Lines of control characters, high bytes and cut numbers: a line that is not the tower's goes
// to the host, which passes over what it does not know; the tower's fields keep what they held.
TEST_F(InputPaths, BytesOfEveryKindOnTheTowersLinesLeaveItsFieldsSound)
{
    std::string all_bytes;
    for (int c = 1; c < 256; ++c)
        if (c != '\n' && c != '\r' && c != ';')
            all_bytes += static_cast<char>(c);
    // Control bytes stand where a key or a number begins, inside a key, or glued to a number.
    const std::string control_first = std::string(1, '\x01') + "STTS 0 0 1 1";
    const std::string control_in_key = std::string("STTS") + '\x7f' + " 0 0 1 1";
    const std::string control_after_number = std::string("PRMS 12.5") + '\x02' + "3 1";
    const std::string escape_in_numbers = std::string("STTS 0 0 1") + '\x1b' + " 1";
    loadAndFly({control_first, control_in_key, control_after_number, "TRGT \xff\xfe\x80",
                all_bytes.substr(0, 200), escape_in_numbers});
    EXPECT_EQ(tower().arm_reach, 12.5);
    EXPECT_EQ(tower().carriage_rate, 0);
    EXPECT_EQ(tower().catch_held, 0);
    EXPECT_EQ(tower().lights_off, 1);
    EXPECT_EQ(tower().venting_off, 0);
    EXPECT_STREQ(tower().catch_target, "\xff\xfe\x80");
    expectAllFinite();
}

} // namespace
} // namespace vardon_test

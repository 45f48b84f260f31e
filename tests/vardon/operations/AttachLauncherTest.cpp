// Putting a launcher on the mount by its name, through the attach box.
#include "OperationsWorld.h"

#include <vector>

namespace vardon_test
{
namespace
{
// A point by which a vessel hangs on a parent: the leading true marks it so. It sits 20 m down the
// craft's long axis by default and faces backwards.
AttachmentPoint launchPoint(const std::string &id, double z = -20)
{
    return {true, {{0, 0, z}}, {{0, 0, -1}}, {{0, 1, 0}}, id};
}

// One row of the table: the typed text, the state of the world before it, and the expected
// outcome. Rows fill the fields by position, so refuse_first stands last, where its default lets
// other rows leave it out.
struct AttachCase : NamedCase {
    std::string typed;
    std::vector<AttachmentPoint> points; // of the vessel named "Rocket"
    bool occupy_first = false;           // Rocket's first point already hangs on a crane
    bool refuse = false;                 // the host refuses Rocket as a child
    bool mount_taken = false;            // another launcher stands on the mount
    bool attached = false;
    // Read only when attached is true; the other rows leave it empty.
    std::string by_point;      // the Rocket point it stands on
    bool refuse_first = false; // the host refuses Rocket's first point only
};

class AttachByName : public OperationsTest, public ::testing::WithParamInterface<AttachCase>
{
};

TEST_P(AttachByName, AttachesOnlyAFreeLaunchPointOfTheNamedVessel)
{
    const AttachCase &c = GetParam();
    ClassSpec spec = launcherClass(craft_mass_kg, 0);
    // Replaces whatever points the launcher class came with, so the case alone decides what the
    // search finds.
    spec.points = c.points;
    OBJHANDLE rocket = createVessel("Rocket", "Rocket", spec, startAt(_V(60, 0, 60)));
    OBJHANDLE crane = nullptr;
    if (c.occupy_first) {
        ClassSpec crane_spec;
        crane_spec.points.push_back({false, {{0, 0, 0}}, {{0, -1, 0}}, {{0, 0, 1}}, "HOOK"});
        crane = createVessel("Crane", "Crane", crane_spec, startAt(_V(-60, 50, 60)));
        VESSEL &cv = iface(crane);
        // Takes Rocket's first parent point before the box is used. The search must see it as
        // occupied.
        ASSERT_TRUE(cv.AttachChild(rocket, cv.GetAttachmentHandle(false, 0),
                                   iface(rocket).GetAttachmentHandle(true, 0)));
    }
    OBJHANDLE other = nullptr;
    if (c.mount_taken) {
        other = createVessel("Other", "Other", launcherClass(craft_mass_kg, 0),
                             startAt(_V(-60, 0, -60)));
        ASSERT_TRUE(attachByBox("Other"));
    }
    // Set after the crane and the other launcher are in place, so that the refusal bears on the
    // attempt through the box alone.
    sim->setRefuseAttach(rocket, c.refuse);
    sim->setRefuseAttachPoint(iface(rocket).GetAttachmentHandle(true, 0), c.refuse_first);

    EXPECT_EQ(attachByBox(c.typed), c.attached);

    // Covers three outcomes: Rocket if attached, the other launcher if it was there first, and
    // null if the mount stays empty.
    EXPECT_EQ(mountedVessel(), c.attached ? rocket : other);
    if (c.attached) {
        ATTACHMENTHANDLE used = parentPoint(rocket, c.by_point);
        EXPECT_EQ(iface(rocket).GetAttachmentStatus(used), tower_h);
    }
    if (crane) {
        // The attempt must not pull Rocket off the crane.
        EXPECT_EQ(iface(crane).GetAttachmentStatus(iface(crane).GetAttachmentHandle(false, 0)),
                  rocket);
    }
    // The hold-down stage takes over whatever the box did.
    stepFor(0.1);
    // The status depends on the mount being occupied, not on this attempt succeeding: with
    // mount_taken the box fails and the status is still 1.
    EXPECT_EQ(tower().launch_status, c.attached || c.mount_taken ? 1 : 0);
}

const std::vector<AttachmentPoint> one_lp = {launchPoint("LP")};
// Different ids let by_point tell which one was used. The lower-case id shows that case does not
// matter.
const std::vector<AttachmentPoint> two_lp = {launchPoint("lp_low"), launchPoint("LP_UP", -30)};

// A launch point's id begins with LP: "LPx" counts, while "L" is too short and "XLP" has it in the
// wrong place. An occupied first point ends the attempt, though the second is free; a first point
// refused by the host does not, and the second is tried.
INSTANTIATE_TEST_SUITE_P(
    Attach, AttachByName,
    ::testing::Values(
        AttachCase{"one_word", "Rocket", one_lp, false, false, false, true, "LP"},
        AttachCase{"several_words", "Rocket on the mount", one_lp, false, false, false, true, "LP"},
        AttachCase{"leading_blanks", " \t Rocket", one_lp, false, false, false, true, "LP"},
        AttachCase{"name_in_other_case", "rOCKET", one_lp, false, false, false, true, "LP"},
        AttachCase{"unknown_name", "Nothing", one_lp, false, false, false, false, ""},
        AttachCase{"planet_not_vessel", "Earth", one_lp, false, false, false, false, ""},
        AttachCase{"blank_entry", "   ", one_lp, false, false, false, false, ""},
        AttachCase{"no_parent_point",
                   "Rocket",
                   {{false, {{0, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}, "LP"}},
                   false,
                   false,
                   false,
                   false,
                   ""},
        AttachCase{"no_launch_point",
                   "Rocket",
                   {launchPoint("L"), launchPoint("XLP")},
                   false,
                   false,
                   false,
                   false,
                   ""},
        AttachCase{"first_of_two_lower_case", "Rocket", two_lp, false, false, false, true,
                   "lp_low"},
        AttachCase{"launch_point_after_other",
                   "Rocket",
                   {launchPoint("ARM"), launchPoint("LPx")},
                   false,
                   false,
                   false,
                   true,
                   "LPx"},
        AttachCase{"first_occupied_second_untried", "Rocket", two_lp, true, false, false, false,
                   ""},
        AttachCase{"refused_by_host", "Rocket", two_lp, false, true, false, false, ""},
        AttachCase{"first_refused_second_tried", "Rocket", two_lp, false, false, false, true,
                   "LP_UP", true},
        AttachCase{"mount_taken", "Rocket", one_lp, false, false, true, false, ""}),
    CaseName());

TEST_F(OperationsTest, LongestNameTheBoxPassesIsReadWhole)
{
    // The box hands at most 255 characters on: a longer entry is read as its first 255.
    const std::string name(255, 'R');
    // The name has no blank, so the box's first word can fill the whole 255 characters.
    OBJHANDLE rocket =
        createVessel(name, "Rocket", launcherClass(craft_mass_kg, 0), startAt(_V(60, 0, 60)));
    // The entry has 255 + 100 + 5 = 360 characters. Cut at 255 it is exactly the vessel's name;
    // one character more or fewer would match no vessel.
    EXPECT_TRUE(attachByBox(name + std::string(100, 'R') + " tail"));
    EXPECT_EQ(mountedVessel(), rocket);
}

TEST_F(OperationsTest, FocusVesselWithoutMountRefusesAttach)
{
    OBJHANDLE rocket =
        createVessel("Rocket", "Rocket", launcherClass(craft_mass_kg, 0), startAt(_V(60, 0, 60)));
    // A default class has no attachment points, so this vessel offers no mount.
    OBJHANDLE plain = createVessel("Plain", "Plain", ClassSpec(), startAt(_V(-60, 0, 60)));
    // The box is opened while the tower still has the focus; only then does the focus move,
    // between opening and confirming.
    standin::tapKey(*sim, OAPI_KEY_N);
    ASSERT_TRUE(standin::inputBox(*sim).open);
    // The box finds its tower as the focus vessel when it is confirmed.
    sim->setFocus(plain);
    EXPECT_FALSE(standin::confirmInputBox(*sim, "Rocket"));
    standin::VesselInfo info;
    ASSERT_TRUE(standin::vesselInfo(*sim, rocket, info));
    // Rocket has a free launch point and would attach in the ordinary case, so it must be the
    // focus vessel that makes the attempt fail. It is left without a parent.
    EXPECT_EQ(info.parent, nullptr);
}

} // namespace
} // namespace vardon_test

// Events read from consecutive samples of the tower, in the words the pilot reads.
#include "events/EventDetector.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace
{

using sim::Column;
using Change = std::pair<Column, double>;

// A tower at rest as a fresh scenario leaves it.
sim::Sample restingTower()
{
    sim::Sample s;
    s[Column::t] = 0;
    s[Column::dt] = 0.01;
    for (Column c :
         {Column::slew_status, Column::arms_status, Column::carriage_status, Column::qda_status,
          Column::claw_status, Column::launch_status, Column::catch_enabled, Column::catch_held,
          Column::lights_off, Column::venting_off, Column::arms_proc, Column::carriage_proc,
          Column::qda_proc, Column::vent_level, Column::plume_level, Column::floodlight_active,
          Column::target_tracked, Column::launch_timer}) {
        s[c] = 0;
    }
    // The resting values that are not zero. The catch test later moves slew_proc from 0.5 to 0.52
    // and expects no event.
    s[Column::slew_proc] = 0.5;
    s[Column::arm_reach] = 10;
    return s;
}

// Plays a tower's history to one detector, a pair of consecutive samples at a time. Both the
// current sample and the detector live through the whole test, so changes add up and the order of
// the steps matters: a column set in one step keeps its value until another step changes it.
class Timeline
{
public:
    // The ids are assigned in the body because they are declared before names_, which does not
    // exist yet when they are initialised.
    Timeline() : detector_(names_), cur_(restingTower())
    {
        booster_ = names_.intern("Booster");
        returner_ = names_.intern("Returner");
    }
    // One step: the changes (and the vessel now held), then what the detector made of them.
    std::vector<std::string> step(std::initializer_list<Change> changes, int held = kKeep)
    {
        // Copied before the edits, so the detector sees a difference only in the time, the listed
        // columns and the held vessel.
        const sim::Sample prev = cur_;
        cur_[Column::t] += 0.01;
        for (const Change &c : changes) {
            cur_[c.first] = c.second;
        }
        if (held != kKeep) {
            cur_.held = held;
        }
        std::vector<sim::Event> events;
        detector_.detect(prev, cur_, events);
        last_ = events;
        std::vector<std::string> names;
        for (const sim::Event &e : events) {
            names.push_back(e.event);
        }
        return names;
    }
    // Edits made here between steps land in the next step's previous sample as well, so they set
    // the scene without showing up as a change.
    sim::Sample &now() { return cur_; }
    // Event i of the latest step only; at() throws when that step told fewer.
    const sim::Event &last(std::size_t i = 0) const { return last_.at(i); }
    // Means "leave the held vessel as it is", apart from NameBook::kNone, which the tests pass to
    // say that nothing is held any more.
    static constexpr int kKeep = -2;
    int booster_, returner_;

private:
    // Must stay declared before detector_, which is constructed from it.
    sim::NameBook names_;
    sim::EventDetector detector_;
    sim::Sample cur_;
    std::vector<sim::Event> last_;
};

using Names = std::vector<std::string>;

// Takes launch_status through 0, 1, 2 and back to 0. Each step compares the full list of names, so
// an extra event or another order within a step fails too.
TEST(EventDetector, LaunchFromHoldToIdle)
{
    Timeline tl;
    EXPECT_EQ(tl.step({{Column::floodlight_active, 1}}), Names{"lights on"});
    // Set ahead of the step so that the event can name the vessel.
    tl.now().launcher = tl.booster_;
    EXPECT_EQ(tl.step({{Column::launch_status, 1}}), Names{"held"});
    EXPECT_EQ(tl.last().text(), "held: Booster on the mount");
    EXPECT_EQ(tl.step({{Column::vent_level, 1}}), Names{"venting on"});
    EXPECT_EQ(
        tl.step({{Column::plume_level, 1}, {Column::qda_status, 1}, {Column::qda_proc, 0.002}}),
        (Names{"plume on", "QDA moving"}));
    EXPECT_EQ(tl.last(1).detail, "disengaging");
    // Thrust above weight tells nothing by itself; the release is told when launch_status becomes
    // 2. These values stay in the sample for that step and give 4.2e6 / 4.0e6 = 1.05.
    EXPECT_EQ(tl.step({{Column::launcher_thrust, 4.2e6}, {Column::launcher_weight, 4.0e6}}),
              Names{});
    EXPECT_EQ(tl.step({{Column::launch_status, 2}, {Column::vent_level, 0}}),
              (Names{"released", "venting off"}));
    EXPECT_EQ(tl.last().text(), "released: Booster, thrust/weight 1.0500");
    EXPECT_NEAR(tl.last().number("thrust_to_weight", 0), 1.05, 1e-12);
    EXPECT_EQ(tl.step({{Column::qda_proc, 1}, {Column::qda_status, 2}}), Names{"QDA disengaged"});
    // Silent at 120 and told at 151, so the height that counts as clear lies between them.
    EXPECT_EQ(tl.step({{Column::launcher_height, 120}}), Names{});
    EXPECT_EQ(tl.step({{Column::launcher_height, 151}}), Names{"launcher clear"});
    // The tower's own switch-off shows as one event, not as a separate lights event.
    EXPECT_EQ(tl.step({{Column::launch_status, 0},
                       {Column::plume_level, 0},
                       {Column::lights_off, 1},
                       {Column::floodlight_active, 0}}),
              (Names{"idle and lights off", "plume off"}));
}

TEST(EventDetector, CatchFromSwitchOnToHold)
{
    Timeline tl;
    EXPECT_EQ(tl.step({{Column::catch_enabled, 1}, {Column::arms_status, 1}}),
              (Names{"arms opening", "catch on"}));
    EXPECT_EQ(tl.step({{Column::arms_status, 2}, {Column::arms_proc, 1}}), Names{"arms open"});
    // A candidate that does not count yet (too low or climbing) is not chosen.
    tl.now().target = tl.returner_;
    EXPECT_EQ(tl.step({{Column::target_y, 500}}), Names{});
    EXPECT_EQ(tl.step({{Column::target_tracked, 1}}), Names{"target chosen"});
    EXPECT_EQ(tl.last().text(), "target chosen: Returner");
    // Slewing towards the target is not told, but the first small move of the carriage is, and
    // only once: 0.0002 gives the event and 0.0006 no second one.
    EXPECT_EQ(tl.step({{Column::slew_proc, 0.52}}), Names{});
    EXPECT_EQ(tl.step({{Column::carriage_proc, 0.0002}}), Names{"carriage following"});
    EXPECT_EQ(tl.step({{Column::carriage_proc, 0.0006}}), Names{});
    EXPECT_EQ(tl.step({{Column::arms_status, 3}}), Names{"arms closing"});
    // The gap the tower measured is the one before the capture step.
    tl.step({{Column::target_x, 1.0},
             {Column::target_y, 120.3},
             {Column::target_z, 2.0},
             {Column::catch_x, 1.0},
             {Column::catch_y, 120.0},
             {Column::catch_z, 2.0}});
    tl.now().held = tl.returner_;
    // The capture step itself moves target_y to 120.0, level with the catch point, so measuring
    // there would give 0. The sample before has 120.3 against 120.0 with x and z equal, hence
    // 0.300 m.
    EXPECT_EQ(tl.step({{Column::catch_held, 1}, {Column::target_y, 120.0}}), Names{"captured"});
    EXPECT_EQ(tl.last().text(), "captured: Returner, miss distance 0.300 m");
    // Catch goes off with the vessel still held, which reads as completion and not as "catch off".
    EXPECT_EQ(tl.step({{Column::catch_enabled, 0}, {Column::carriage_status, 4}}),
              Names{"catch complete"});
    // Opening the arms past the release point lets the vessel go alive.
    tl.step({{Column::arms_status, 1}});
    // The held vessel is cleared in this same step, so its name has to come from an earlier
    // sample.
    EXPECT_EQ(tl.step({{Column::catch_held, 0}, {Column::arms_proc, 0.31}}, sim::NameBook::kNone),
              Names{"released from the arms"});
    EXPECT_EQ(tl.last().text(), "released from the arms: Returner");
}

// The vessel leaves the arms as in the test above, with catch_held going to 0 and nothing held;
// here its id is also in gone, and that turns the release into a deletion.
TEST(EventDetector, SwitchingCatchOffWhileHoldingDeletes)
{
    Timeline tl;
    tl.now().held = tl.returner_;
    tl.step({{Column::catch_enabled, 1}, {Column::catch_held, 1}});
    // The host no longer has it: deleted, not let go.
    tl.now().gone = tl.returner_;
    EXPECT_EQ(tl.step({{Column::catch_enabled, 0}, {Column::catch_held, 0}}, sim::NameBook::kNone),
              (Names{"deleted from the arms", "catch off"}));
    EXPECT_EQ(tl.last().text(), "deleted from the arms: Returner");
}

TEST(EventDetector, LostTargetAndANewChoice)
{
    Timeline tl;
    tl.step({{Column::catch_enabled, 1}});
    tl.now().target = tl.returner_;
    EXPECT_EQ(tl.step({{Column::target_tracked, 1}}), Names{"target chosen"});
    // The target's id is still the returner's here; the loss is told by target_tracked alone.
    EXPECT_EQ(tl.step({{Column::target_tracked, 0}}), Names{"target lost"});
    tl.now().target = tl.booster_;
    EXPECT_EQ(tl.step({{Column::target_tracked, 1}}), Names{"target chosen"});
    EXPECT_EQ(tl.last().text(), "target chosen: Booster");
    // Off and on again: the same vessel is chosen anew.
    tl.step({{Column::catch_enabled, 0}});
    tl.step({{Column::catch_enabled, 1}});
    // No column but the time changes in this step, and target and target_tracked were left as they
    // were through the switching. The event therefore depends on what the detector remembers
    // between calls, not on the two samples alone.
    EXPECT_EQ(tl.step({}), Names{"target chosen"});
}

} // namespace

// The five actuators, commanded by their stored statuses (as a scenario leaves them) and
// moved by the host's steps.
#include "TowerWorld.h"

namespace
{
using namespace vardon_test;

using MachinesTest = TowerTest;

// A machine's status and position in the record.
struct MachineFields {
    const char *name;
    int vardon::*status;
    double vardon::*pos;
    UINT vardon::*anim;
};
const MachineFields slew = {"slew", &vardon::slew_status, &vardon::slew_proc, &vardon::anim_slew};
const MachineFields arms = {"arms", &vardon::arms_status, &vardon::arms_proc, &vardon::anim_arms};
const MachineFields carriage = {"carriage", &vardon::carriage_status, &vardon::carriage_proc,
                                &vardon::anim_carriage};
const MachineFields qda = {"qda", &vardon::qda_status, &vardon::qda_proc, &vardon::anim_qda};
const MachineFields claw = {"claw", &vardon::claw_status, &vardon::claw_proc, &vardon::anim_claw};

// Scenario lines that set status and position of every machine at once:
// slew, arms, carriage, qda, claw.
std::vector<std::string> machineLines(const int status[5], const double pos[5])
{
    char armsts[64], armprc[96], clawline[64];
    std::snprintf(armsts, sizeof armsts, "ARMSTS %d %d %d %d", status[0], status[1], status[2],
                  status[3]);
    std::snprintf(armprc, sizeof armprc, "ARMPRC %.4f %.4f %.4f 0 %.4f %.4f", pos[0], pos[1],
                  pos[2], pos[3], 1 - pos[3]);
    std::snprintf(clawline, sizeof clawline, "CLAW %d %.4f 0 0", status[4], pos[4]);
    return {armsts, armprc, clawline};
}

// Every machine at rest except one, given status and position.
std::vector<std::string> onlyMoving(const MachineFields &m, int status, double pos)
{
    const MachineFields *order[5] = {&slew, &arms, &carriage, &qda, &claw};
    int s[5] = {0, 0, 0, 0, 0};
    double p[5] = {0.5, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        if (order[i]->status == m.status) {
            s[i] = status;
            p[i] = pos;
        }
    return machineLines(s, p);
}

struct SettleCase {
    const MachineFields *machine;
    int status;
    double from;
    // Position and status after each of three steps of one second: the position lands exactly
    // on its end in the second, and only the third carries it past.
    double pos[3];
    int settled;
};
const SettleCase settle_cases[] = {
    {&arms, 1, 0, {0.5, 1, 1}, 2},       {&arms, 3, 1, {0.5, 0, 0}, 0},
    {&slew, 1, 0.75, {0.875, 1, 1}, 2},  {&slew, 3, 0.25, {0.125, 0, 0}, 4},
    {&carriage, 3, 0.2, {0.1, 0, 0}, 0}, {&qda, 3, 0.2, {0.1, 0, 0}, 0},
    {&claw, 1, 0.6, {0.8, 1, 1}, 2},
};

TEST_F(MachinesTest, AMachineSettlesOnlyOncePastItsEnd)
{
    for (const SettleCase &c : settle_cases) {
        SCOPED_TRACE(std::string(c.machine->name) + " status " + std::to_string(c.status));
        newWorld();
        OBJHANDLE h = loadTower(onlyMoving(*c.machine, 0, c.from));
        vardon &t = towerFor(h);
        t.*c.machine->status = c.status;
        for (int i = 0; i < 3; ++i) {
            stepFor(1.0);
            EXPECT_EQ(t.*c.machine->pos, c.pos[i]) << "step " << i + 1;
            EXPECT_EQ(t.*c.machine->status, i < 2 ? c.status : c.settled) << "step " << i + 1;
            EXPECT_EQ(shownState(h, t.*c.machine->anim), c.pos[i]);
        }
    }
}

struct RateCase {
    const MachineFields *machine;
    int status;
    double per_s; // signed
};
const RateCase rate_cases[] = {
    {&qda, 1, 0.2},    {&qda, 3, -0.1},    {&claw, 1, 0.2},     {&claw, 3, -0.2},
    {&slew, 1, 0.125}, {&slew, 3, -0.125}, {&carriage, 1, 0.1}, {&carriage, 3, -0.1},
    {&arms, 1, 0.5},   {&arms, 3, -0.5},
};

TEST_F(MachinesTest, EachMachineMovesAtItsRateBothWays)
{
    // Short steps from the middle of the travel: no end is reached.
    const double dt = 0.05;
    for (const RateCase &c : rate_cases) {
        SCOPED_TRACE(std::string(c.machine->name) + " status " + std::to_string(c.status));
        newWorld();
        OBJHANDLE h = loadTower(onlyMoving(*c.machine, c.status, 0.5));
        const vardon &t = towerFor(h);
        for (int i = 1; i <= 4; ++i) {
            stepFor(dt);
            EXPECT_NEAR(t.*c.machine->pos, 0.5 + c.per_s * dt * i, 1e-12) << "step " << i;
            EXPECT_EQ(t.*c.machine->status, c.status);
            EXPECT_EQ(shownState(h, t.*c.machine->anim), t.*c.machine->pos);
        }
    }
}

struct LongStepCase {
    const MachineFields *machine;
    int status;
    double from, to;
    int settled;
};
const LongStepCase long_steps[] = {
    {&slew, 1, 0, 1, 2}, {&slew, 3, 1, 0, 4}, {&qda, 1, 0, 1, 2},      {&qda, 3, 1, 0, 0},
    {&claw, 1, 0, 1, 2}, {&claw, 3, 1, 0, 0}, {&carriage, 1, 0, 1, 2}, {&carriage, 3, 1, 0, 0},
    {&arms, 1, 0, 1, 2}, {&arms, 3, 1, 0, 0},
};

TEST_F(MachinesTest, OneLongStepCarriesEachMachineFromEndToEnd)
{
    for (const LongStepCase &c : long_steps) {
        SCOPED_TRACE(std::string(c.machine->name) + " status " + std::to_string(c.status));
        newWorld();
        OBJHANDLE h = loadTower(onlyMoving(*c.machine, c.status, c.from));
        const vardon &t = towerFor(h);
        stepFor(20.0);
        EXPECT_EQ(t.*c.machine->pos, c.to);
        EXPECT_EQ(t.*c.machine->status, c.settled);
        EXPECT_EQ(shownState(h, t.*c.machine->anim), c.to);
    }
}

struct HoldCase {
    const char *what;
    const MachineFields *machine;
    int status;
    double from, held_at;
};
const HoldCase holds[] = {
    // Status 0 pins the rest value, status 2 the far end.
    {"slew centred", &slew, 0, 0.8, 0.5},
    {"arms closed", &arms, 0, 0.7, 0},
    {"carriage top", &carriage, 0, 0.4, 0},
    {"qda engaged", &qda, 0, 0.3, 0},
    {"claw engaged", &claw, 0, 0.6, 0},
    {"arms open", &arms, 2, 0.4, 1},
    {"slew right stop", &slew, 2, 0.3, 1},
    {"slew left stop", &slew, 4, 0.3, 0},
    // Pauses hold.
    {"carriage paused", &carriage, 4, 0.37, 0.37},
    {"arms paused", &arms, 4, 0.61, 0.61},
    {"slew paused", &slew, 6, 0.83, 0.83},
    // Codes a machine does not know (no scenario brings one) leave it where it is.
    {"slew unknown", &slew, 7, 0.3, 0.3},
    {"qda unknown", &qda, 4, 0.6, 0.6},
    {"claw unknown", &claw, 5, 0.2, 0.2},
    {"carriage unknown", &carriage, -1, 0.3, 0.3},
    {"arms unknown", &arms, 9, 0.4, 0.4},
};

TEST_F(MachinesTest, RestFarEndPauseAndUnknownCodesHoldThePosition)
{
    for (const HoldCase &c : holds) {
        SCOPED_TRACE(c.what);
        newWorld();
        OBJHANDLE h = loadTower(onlyMoving(*c.machine, 0, c.from));
        vardon &t = towerFor(h);
        t.*c.machine->status = c.status;
        for (int i = 0; i < 3; ++i) {
            stepFor(1.0);
            EXPECT_EQ(t.*c.machine->pos, c.held_at);
            EXPECT_EQ(t.*c.machine->status, c.status);
        }
    }
}

TEST_F(MachinesTest, CentringMovesTowardTheMiddleAndSettlesOnceItPassesIt)
{
    const struct {
        double from, after;
        int status;
    } cases[] = {
        {0.5, 0.5, 0}, // moves up, passes the middle at once
        {0.3, 0.425, 5},
        {0.7, 0.575, 5},
        {0.45, 0.5, 0},
        {0.55, 0.5, 0},
        // Landing exactly on the middle is not passing it, from either side.
        {0.375, 0.5, 5},
        {0.625, 0.5, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        newWorld();
        OBJHANDLE h = loadTower(onlyMoving(slew, 5, c.from));
        const vardon &t = towerFor(h);
        stepFor(1.0);
        EXPECT_NEAR(t.slew_proc, c.after, 1e-12);
        EXPECT_EQ(t.slew_status, c.status);
    }
}

TEST_F(MachinesTest, WhileCatchingTheSlewAndCarriageMachinesStandStill)
{
    // Code 2 runs neither the machines nor the catch routine; the arms keep moving.
    const int s[5] = {1, 1, 1, 0, 0};
    const double p[5] = {0.3, 0, 0.3, 0, 0};
    OBJHANDLE h = loadTower(machineLines(s, p));
    vardon &t = towerFor(h);
    t.catch_enabled = 2;
    stepFor(1.0, 3);
    EXPECT_EQ(t.slew_proc, 0.3);
    EXPECT_EQ(t.carriage_proc, 0.3);
    EXPECT_EQ(t.slew_status, 1);
    EXPECT_EQ(t.carriage_status, 1);
    EXPECT_EQ(t.arms_status, 2);

    // With catching on and no target the catch routine keeps a raised carriage at the top and a
    // centred slew in the centre; their machines would have moved both.
    const int lowering[5] = {1, 0, 1, 0, 0};
    const double rest[5] = {0.5, 0, 0, 0, 0};
    std::vector<std::string> lines = machineLines(lowering, rest);
    lines.push_back("STTS 1 0 0 0 0.0");
    newWorld();
    h = loadTower(lines);
    const vardon &catching = towerFor(h);
    stepFor(1.0, 3);
    EXPECT_EQ(catching.carriage_proc, 0);
    EXPECT_EQ(catching.slew_proc, 0.5);
}

TEST_F(MachinesTest, QdaMateFollowsTheComplementAndCableTheCarriage)
{
    // The cable's stored state is only shown on a refresh; steps drive it from the carriage.
    OBJHANDLE h = loadTower({"ARMSTS 0 0 1 1", "ARMPRC 0.5 0 0 0.2 0 1"});
    const vardon &t = towerFor(h);
    stepFor(2.0);
    EXPECT_DOUBLE_EQ(t.qda_proc, 0.4);
    EXPECT_DOUBLE_EQ(t.qda_mate_proc, 0.6);
    EXPECT_DOUBLE_EQ(shownState(h, t.anim_qda_mate), 0.6);
    EXPECT_DOUBLE_EQ(t.carriage_proc, 0.2);
    EXPECT_DOUBLE_EQ(shownState(h, t.anim_carriage_cable), 0.2);
    stepFor(2.0);
    EXPECT_DOUBLE_EQ(shownState(h, t.anim_carriage_cable), t.carriage_proc);
    EXPECT_EQ(t.cable_proc, 0.2);

    stepFor(20.0);
    EXPECT_EQ(t.qda_status, 2);
    EXPECT_EQ(t.qda_mate_proc, 0);
    EXPECT_EQ(shownState(h, t.anim_qda_mate), 0);
}

} // namespace

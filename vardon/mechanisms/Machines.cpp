// The five actuators. Each moves its position toward the end its status commands, at a fixed
// rate, and settles only once the position passes strictly beyond that end.
#include "mechanisms/SlewCentring.h"
#include "module/StatusCodes.h"
#include "module/vardon.h"

namespace
{
constexpr double far_end = 1;
constexpr double near_end = 0;

// Statuses beyond the common four; the others leave the position alone.
typedef void (*ExtraStatuses)(int &status, double &pos, double dt);

struct Machine {
    int vardon::*status;
    double vardon::*pos;
    double rest;            // held in status 0
    double rate_out;        // per second, status 1
    double rate_back;       // per second, status 3
    int low_end_status;     // status 3 settles here
    UINT vardon::*anims[2]; // animations that show the position
    ExtraStatuses extra;
};

void SlewExtras(int &status, double &pos, double dt)
{
    if (status == slew_left_stop) {
        pos = near_end;
    } else if (status == slew_centring) {
        if (StepSlewTowardCentre(pos, slew_rate_per_s * dt))
            status = actuator_at_rest;
    }
}

// Rates in state units per second.
enum MachineRow { qda_row, claw_row, slew_row, carriage_row, arms_row };
// clang-format off
const Machine machines[] = {
//   status                    position                rest         out              back             low end           animations                                              extra
    {&vardon::qda_status,      &vardon::qda_proc,      0,           0.2,             0.1,             actuator_at_rest, {&vardon::anim_qda, nullptr},                           nullptr},
    {&vardon::claw_status,     &vardon::claw_proc,     0,           0.2,             0.2,             actuator_at_rest, {&vardon::anim_claw, nullptr},                          nullptr},
    {&vardon::slew_status,     &vardon::slew_proc,     slew_centre, slew_rate_per_s, slew_rate_per_s, slew_left_stop,   {&vardon::anim_slew, nullptr},                          SlewExtras},
    {&vardon::carriage_status, &vardon::carriage_proc, 0,           0.1,             0.1,             actuator_at_rest, {&vardon::anim_carriage, &vardon::anim_carriage_cable}, nullptr},
    {&vardon::arms_status,     &vardon::arms_proc,     0,           0.5,             0.5,             actuator_at_rest, {&vardon::anim_arms, nullptr},                          nullptr},
};
// clang-format on

void Run(vardon &tower, const Machine &m, double dt)
{
    int &status = tower.*m.status;
    double &pos = tower.*m.pos;
    switch (status) {
    case actuator_at_rest:
        pos = m.rest;
        break;
    case actuator_moving_out:
        pos += m.rate_out * dt;
        if (pos > far_end) {
            pos = far_end;
            status = actuator_at_far_end;
        }
        break;
    case actuator_at_far_end:
        pos = far_end;
        break;
    case actuator_moving_back:
        pos -= m.rate_back * dt;
        if (pos < near_end) {
            pos = near_end;
            status = m.low_end_status;
        }
        break;
    default:
        if (m.extra)
            m.extra(status, pos, dt);
        break;
    }
    for (UINT vardon::*anim : m.anims)
        if (anim)
            tower.ShowAnimation(tower.*anim, pos);
}
} // namespace

void vardon::RunQdaMachine(double dt)
{
    Run(*this, machines[qda_row], dt);
    // The mate moves opposite to the QDA: engaged while the QDA is.
    qda_mate_proc = 1 - qda_proc;
    ShowAnimation(anim_qda_mate, qda_mate_proc);
}

void vardon::RunClawMachine(double dt)
{
    Run(*this, machines[claw_row], dt);
}

void vardon::RunSlewMachine(double dt)
{
    Run(*this, machines[slew_row], dt);
}

void vardon::RunCarriageMachine()
{
    Run(*this, machines[carriage_row], step_dt);
}

void vardon::RunArmsMachine(double dt)
{
    Run(*this, machines[arms_row], dt);
}

// Codes of launch_status, the launcher hold-down state.
#ifndef VARDON_OPERATIONS_LAUNCHSTATUS_H
#define VARDON_OPERATIONS_LAUNCHSTATUS_H

constexpr int launch_idle = 0;
constexpr int launch_holding = 1;
// Released; launch_timer runs until the tower returns to idle.
constexpr int launch_released = 2;

#endif

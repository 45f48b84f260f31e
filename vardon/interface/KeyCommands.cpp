// The tower's keys: each one moves a command code through its table or runs an action; the
// pre-step then moves the mechanisms.
#include "interface/KeyTransitions.h"
#include "interface/NameBoxes.h"
#include "module/StatusCodes.h"
#include "module/vardon.h"

namespace
{
struct KeyCommand {
    sdk::KeyCode key;
    // A key that moves a code: the code, its table and the key's column there.
    int vardon::*code;
    const TransitionTable *table;
    int column;
    // A key that acts instead.
    void (*action)(vardon &tower);
};

void ToggleCatch(vardon &tower)
{
    if (tower.catch_enabled == catch_off)
        tower.EnableCatch();
    else
        tower.DisableCatch();
}

void OpenTargetBox(vardon &)
{
    OpenCatchTargetBox();
}

void OpenLauncherBox(vardon &)
{
    OpenAttachLauncherBox();
}

const KeyCommand key_commands[] = {
    {OAPI_KEY_1, &vardon::carriage_status, &travel_transitions, 0, nullptr},
    {OAPI_KEY_2, &vardon::carriage_status, &travel_transitions, 1, nullptr},
    {OAPI_KEY_3, &vardon::arms_status, &travel_transitions, 0, nullptr},
    {OAPI_KEY_4, &vardon::arms_status, &travel_transitions, 1, nullptr},
    {OAPI_KEY_5, &vardon::slew_status, &slew_transitions, 0, nullptr},
    {OAPI_KEY_6, &vardon::slew_status, &slew_transitions, 1, nullptr},
    {OAPI_KEY_7, &vardon::slew_status, &slew_transitions, 2, nullptr},
    {OAPI_KEY_P, nullptr, nullptr, 0, OpenTargetBox},
    {OAPI_KEY_G, &vardon::qda_status, &engage_transitions, 0, nullptr},
    {OAPI_KEY_J, &vardon::claw_status, &engage_transitions, 0, nullptr},
    {OAPI_KEY_K, &vardon::lights_off, &lights_transitions, 0, nullptr},
    {OAPI_KEY_V, &vardon::venting_off, &venting_transitions, 0, nullptr},
    {OAPI_KEY_B, nullptr, nullptr, 0, ToggleCatch},
    {OAPI_KEY_N, nullptr, nullptr, 0, OpenLauncherBox},
    {OAPI_KEY_M, &vardon::claw_status, &engage_transitions, 1, nullptr},
};

// Every Shift combination belongs to the host.
bool ShiftHeld(const char *kstate)
{
    return kstate && KEYMOD_SHIFT(kstate);
}

const KeyCommand *FindCommand(sdk::KeyCode key)
{
    for (const KeyCommand &command : key_commands)
        if (command.key == key)
            return &command;
    return nullptr;
}
} // namespace

int vardon::clbkConsumeBufferedKey(sdk::KeyCode key, bool down, char *kstate)
{
    // The catch-target box sends its name this way, as a release with the text in kstate.
    if (key == TARGET_NAME_KEY) {
        ReceiveTargetName(kstate);
        return 1;
    }
    if (!down || ShiftHeld(kstate))
        return 0;
    const KeyCommand *command = FindCommand(key);
    if (!command)
        return 0;
    if (command->action)
        command->action(*this);
    else
        this->*command->code = NextCode(*command->table, command->column, this->*command->code);
    return 1;
}

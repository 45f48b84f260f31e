// Keyboard, input box and HUD state of the world.
#ifndef STANDIN_INPUT_UISTATE_H
#define STANDIN_INPUT_UISTATE_H

#include "input/InputBox.h"
#include "input/Keyboard.h"

namespace standin
{

class UiState
{
public:
    Keyboard keyboard;
    InputBox box;
};

} // namespace standin

#endif

// Keyboard, input box and HUD state of the world.
#ifndef STANDIN_INPUT_UISTATE_H
#define STANDIN_INPUT_UISTATE_H

namespace standin {

class UiState {
};

} // namespace standin

#endif

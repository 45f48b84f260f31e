// The one text-entry box of the simulator.
#ifndef STANDIN_INPUT_INPUTBOX_H
#define STANDIN_INPUT_INPUTBOX_H

#include "standin/Controls.h"

#include <string>

namespace standin
{

typedef bool (*InputBoxCallback)(void *id, char *str, void *usrdata);

class InputBox
{
public:
    static constexpr std::size_t kTextSize = 256; // the box's own buffer, NUL included

    // Replaces a box that is open.
    void open(const char *title, InputBoxCallback clbk, const char *text, int vislen,
              void *usrdata);
    // Enter: the callback runs once on a bounded copy of text; true closes the box.
    bool confirm(const std::string &text);
    // Esc: closed without calling back.
    bool dismiss();

    bool isOpen() const { return open_; }
    InputBoxInfo info() const;

private:
    bool open_ = false;
    std::string title_;
    char text_[kTextSize] = {};
    int vislen_ = 0;
    InputBoxCallback clbk_ = nullptr;
    void *usrdata_ = nullptr;
    unsigned opened_ = 0;
};

} // namespace standin

#endif

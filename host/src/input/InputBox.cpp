/*
 * Runs a single text-entry box: open() fills it, then confirm() or dismiss() ends it, and both
 * refuse when no box is open. Closing clears only the open flag, so info() still reports the last
 * title and text.
 */
#include "input/InputBox.h"

#include <cstring>

namespace standin
{
namespace
{

// Copies at most size - 1 characters and always terminates.
void copyBounded(char *dst, std::size_t size, const char *src)
{
    // For a size of 256, n stops at 255 at the latest, which leaves a byte for the terminator;
    // size must be at least 1. A null src gives an empty text.
    std::size_t n = 0;
    if (src)
        while (n + 1 < size && src[n] != '\0') {
            dst[n] = src[n];
            ++n;
        }
    // Zeroes the whole tail, so nothing of a longer earlier text remains in the buffer.
    std::memset(dst + n, 0, size - n);
}

} // namespace

void InputBox::open(const char *title, InputBoxCallback clbk, const char *text, int vislen,
                    void *usrdata)
{
    open_ = true;
    title_ = title ? title : "";
    copyBounded(text_, kTextSize, text);
    vislen_ = vislen;
    clbk_ = clbk;
    usrdata_ = usrdata;
    // Lets confirm() notice a box opened by the callback, which open_ alone would not show.
    ++opened_;
}

bool InputBox::confirm(const std::string &text)
{
    if (!open_)
        return false;
    copyBounded(text_, kTextSize, text.c_str());
    if (!clbk_) {
        open_ = false;
        return true;
    }
    // The callback gets a copy it may edit, and may itself open a new box, which must
    // then stay open.
    char typed[kTextSize];
    std::memcpy(typed, text_, kTextSize);
    const InputBoxCallback clbk = clbk_;
    void *const usrdata = usrdata_;
    const unsigned which = opened_;
    const bool close = clbk(this, typed, usrdata);
    // An unchanged count means the callback opened no new box, so its edits are kept, even if it
    // refuses to close. If the count went from 3 to 4, text and open flag belong to the new box
    // and are left alone.
    if (opened_ == which) {
        typed[kTextSize - 1] = '\0';
        copyBounded(text_, kTextSize, typed);
        if (close)
            open_ = false;
    }
    return close;
}

bool InputBox::dismiss()
{
    if (!open_)
        return false;
    open_ = false;
    return true;
}

InputBoxInfo InputBox::info() const
{
    InputBoxInfo i;
    i.open = open_;
    i.title = title_;
    i.text = text_;
    i.vislen = vislen_;
    i.usrdata = usrdata_;
    i.opened_count = opened_;
    return i;
}

} // namespace standin

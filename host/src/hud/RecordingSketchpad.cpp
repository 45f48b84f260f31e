/*
 * Stores each text together with the colour and host mark in force when it is drawn, and renders
 * nothing.
 */
#include "hud/RecordingSketchpad.h"

namespace standin
{

DWORD RecordingSketchpad::SetTextColor(DWORD col)
{
    const DWORD previous = colour_;
    colour_ = col;
    return previous;
}

bool RecordingSketchpad::Text(int x, int y, const char *str, int len)
{
    if (!str || len < 0)
        return false;
    texts_.push_back(
        HudText{x, y, std::string(str, static_cast<std::size_t>(len)), colour_, host_});
    return true;
}

// On any other kind of surface the cast gives null and the guard does nothing. was_ keeps the
// earlier mark, so the end of a nested guard does not end the outer one.
RecordingSketchpad::HostDrawing::HostDrawing(oapi::Sketchpad *skp)
    : rec_(dynamic_cast<RecordingSketchpad *>(skp)), was_(rec_ && rec_->host_)
{
    if (rec_)
        rec_->host_ = true;
}

RecordingSketchpad::HostDrawing::~HostDrawing()
{
    if (rec_)
        rec_->host_ = was_;
}

} // namespace standin

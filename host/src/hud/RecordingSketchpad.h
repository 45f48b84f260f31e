// A drawing surface that keeps every text drawn on it, with position and colour.
#ifndef STANDIN_HUD_RECORDINGSKETCHPAD_H
#define STANDIN_HUD_RECORDINGSKETCHPAD_H

#include "DrawAPI.h"
#include "standin/Controls.h"

#include <vector>

namespace standin
{

class RecordingSketchpad : public oapi::Sketchpad
{
public:
    explicit RecordingSketchpad(DWORD colour) : Sketchpad(nullptr), colour_(colour) {}

    DWORD SetTextColor(DWORD col) override;
    // Keeps exactly the len characters it is given, a terminator among them included, as the
    // simulator draws them.
    bool Text(int x, int y, const char *str, int len) override;

    const std::vector<HudText> &texts() const { return texts_; }

    // Texts drawn while a HostDrawing lives are marked as the host's own.
    class HostDrawing
    {
    public:
        explicit HostDrawing(oapi::Sketchpad *skp);
        ~HostDrawing();
        HostDrawing(const HostDrawing &) = delete;
        HostDrawing &operator=(const HostDrawing &) = delete;

    private:
        RecordingSketchpad *rec_;
        bool was_;
    };

private:
    DWORD colour_;
    bool host_ = false;
    std::vector<HudText> texts_;
};

} // namespace standin

#endif

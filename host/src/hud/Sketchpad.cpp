// The drawing surface base: draws nothing. The host hands out recording surfaces.
#include "DrawAPI.h"

namespace oapi
{

Sketchpad::Sketchpad(SURFHANDLE s) : surf(s) {}

Sketchpad::~Sketchpad() {}

DWORD Sketchpad::SetTextColor(DWORD col)
{
    (void)col;
    return 0;
}

bool Sketchpad::Text(int x, int y, const char *str, int len)
{
    (void)x;
    (void)y;
    (void)str;
    (void)len;
    return false;
}

} // namespace oapi

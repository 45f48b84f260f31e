// Drawing surfaces of the stand-in simulator.
#ifndef DRAWAPI_H
#define DRAWAPI_H

#include "OrbiterAPI.h"

namespace oapi
{

// A 2-D drawing surface. The host passes a concrete one to HUD callbacks.
class OAPIFUNC Sketchpad
{
public:
    Sketchpad(SURFHANDLE s);
    virtual ~Sketchpad();
    // Colour as 0xBBGGRR; returns the previous colour.
    virtual DWORD SetTextColor(DWORD col);
    // Draws len characters of str with its top-left corner at (x, y).
    virtual bool Text(int x, int y, const char *str, int len);
    SURFHANDLE GetSurface() const { return surf; }

private:
    SURFHANDLE surf;
};

} // namespace oapi

#endif

// The designs' colours, fonts and pictures as GDI objects.
#pragma once

#include "design/look.h"
#include "design/pictures.h"
#include "win32/winapi.h"

namespace win32 {

inline COLORREF colorref(design::Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// A control's colour: a fixed one as it is, the window-text colour of the
// user's scheme, or `toolkit` (a system colour index) for the toolkit's own.
COLORREF colourOf(const design::Colour &colour, int toolkit);

// The design's font at `dpi`; the caller deletes it.
HFONT makeFont(const design::Font &font, UINT dpi);

// Draws `picture` with its top-left corner at (x, y), each pixel a
// factor x factor square; transparent pixels leave what is below.
void drawPicture(HDC dc, int x, int y, design::Picture picture, int factor);

// An icon, or a cursor with its hot spot at (hotX, hotY) of the picture,
// made of `picture`'s pixels enlarged by `factor`; the caller destroys it.
HICON makeIcon(design::Picture picture, int factor);
HCURSOR makeCursor(design::Picture picture, int factor, int hotX, int hotY);

// A solid brush of `colour` kept for the run.
HBRUSH brushOf(COLORREF colour);

// A one-pixel rectangle outline just inside `rect`.
void drawOutline(HDC dc, const RECT &rect, COLORREF colour);

}  // namespace win32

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

// Draws `picture` with its top-left corner at (x, y), enlarged for `dpi`
// (pictureSize) without smoothing: each pixel becomes a block of whole
// pixels, the blocks of one picture differing by at most one pixel where
// the enlargement is not whole; transparent pixels leave what is below.
void drawPicture(HDC dc, int x, int y, design::Picture picture, UINT dpi);

// An icon, or a cursor with its hot spot at (hotX, hotY) of the picture,
// made of `picture`'s pixels enlarged as drawPicture does for `dpi`; the
// caller destroys it.
HICON makeIcon(design::Picture picture, UINT dpi);
HCURSOR makeCursor(design::Picture picture, UINT dpi, int hotX, int hotY);

// A solid brush of `colour` kept for the run.
HBRUSH brushOf(COLORREF colour);

// A one-pixel rectangle outline just inside `rect`.
void drawOutline(HDC dc, const RECT &rect, COLORREF colour);

}  // namespace win32

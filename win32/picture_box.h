// A picture box: a ground colour, an optional one-pixel border in the
// window-text colour, and a picture drawn at its top-left corner inside
// the border, cut off where the box ends. Pictures are enlarged by whole
// pixels on screens of 192 dpi and more.
#pragma once

#include "design/pictures.h"
#include "win32/winapi.h"

#include <functional>
#include <optional>

namespace win32 {

inline constexpr wchar_t PictureBoxClass[] = L"TttPicture";

void registerPictureBox(HINSTANCE instance);

// What the box shows; the box repaints.
void setPictureBox(HWND box, std::optional<design::Picture> picture, COLORREF ground, bool border);
void setPicture(HWND box, std::optional<design::Picture> picture);
// Called with true when any mouse button goes down on the box and with
// false when one comes up again; the box keeps the mouse in between.
void setPressHandler(HWND box, std::function<void(bool pressed)> handler);
// The box's cursor.
void setBoxCursor(HWND box, HCURSOR cursor);

// Paints a picture box's look into `client`.
void paintPictureBox(HDC dc, const RECT &client, COLORREF ground, bool border, std::optional<design::Picture> picture,
                     int factor);

}  // namespace win32

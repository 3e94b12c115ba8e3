// A cell of the board: a picture box that draws the mark it holds, takes a
// click of the left button (pressed and released on it), carries the
// cells' cursor, and has the screen reader's name of its content ("5 X")
// as its window text. It takes the focus only from the keyboard, and then
// shows a focus ring.
#pragma once

#include "game/match.h"
#include "win32/winapi.h"

#include <functional>

namespace win32 {

inline constexpr wchar_t CellClass[] = L"TttCell";

void registerCell(HINSTANCE instance);

// Sets what cell `number` (1..9) shows; the window text follows.
void setCell(HWND cell, game::Cell number, game::CellPicture picture);
void setCellClickHandler(HWND cell, std::function<void()> handler);
void setCellCursor(HWND cell, HCURSOR cursor);

}  // namespace win32

// Modal display and the placing of the program's top-level windows.
#pragma once

#include "design/look.h"
#include "win32/winapi.h"

#include <functional>

namespace win32 {

// Shows `dialog` and runs its messages until it is destroyed, with `owner`
// taking no input meanwhile. `filter` sees each message first and returns
// true for one it has handled. Ends early, and passes the quit request on,
// when the program is asked to quit.
void runModal(HWND owner, HWND dialog, const std::function<bool(const MSG &)> &filter = {});

// The outer size of a window of `style` and `exStyle` (with a menu bar
// when `menu`) whose inside area is the design's at `dpi`. A window is made
// at this size at once: made at another size and sized afterwards, it can
// show its first size for a moment after it appears (under Wine, whose
// X11 side may apply that size again after the later one).
SIZE designFrame(const design::Window &design, UINT dpi, DWORD style, DWORD exStyle, bool menu);

// Sizes `window` (with a menu bar when `menu`) so that its inside area is
// the design's at `dpi`, and puts its top-left corner at `topLeft`.
void fitWindow(HWND window, const design::Window &design, UINT dpi, bool menu, POINT topLeft);

// The design's place of a window on the screen, at the dpi found there.
POINT designPlace(const design::Window &design, UINT *dpi);

// Applies WM_DPICHANGED's suggested rectangle: the window keeps the
// suggested corner and gets the design's inside size at the new dpi.
void followDpiChange(HWND window, const design::Window &design, bool menu, WPARAM wParam, LPARAM lParam);

}  // namespace win32

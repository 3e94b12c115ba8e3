// The dots per inch of a window's monitor, and window frames sized for an
// inside area at that dpi. Uses the per-monitor functions of Windows 10
// where they exist and the system dpi before that.
#pragma once

#include "win32/winapi.h"

namespace win32 {

// The dpi of `window`'s monitor (96 at 100 %).
UINT dpiOf(HWND window);

// The dpi that a new window at `screenPoint` will have.
UINT dpiAt(POINT screenPoint);

// The outer size of a window of `style` (with a menu bar when `menu`)
// whose inside area is `width` x `height` at `dpi`.
SIZE frameSize(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi);

// Whole-pixel enlargement for pictures: 1 up to 191 dpi, 2 from 192, ...
inline int pictureFactor(UINT dpi)
{
    return dpi >= 96 ? static_cast<int>(dpi / 96) : 1;
}

}  // namespace win32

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

// The size of a picture of `pixels` at `dpi`: as it is up to 96 dpi, and
// enlarged with the dpi above it, to the nearest pixel (32 becomes 40 at
// 120 dpi, 48 at 144, 56 at 168, 64 at 192).
inline int pictureSize(int pixels, UINT dpi)
{
    return dpi > 96 ? (pixels * static_cast<int>(dpi) + 48) / 96 : pixels;
}

}  // namespace win32

/*
 * Runs a nested message loop for a dialog and works out where windows built from a design go and
 * how big they are. designFrame adds the frame to the design's inside area; fitWindow applies that
 * size, and followDpiChange calls it again for a new dpi.
 */
#include "win32/modal.h"

#include "win32/dpi.h"

namespace win32 {

void runModal(HWND owner, HWND dialog, const std::function<bool(const MSG &)> &filter)
{
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    MSG msg;
    while (IsWindow(dialog)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // GetMessageW has taken WM_QUIT off the queue, so it is posted again with the same
            // exit code for the outer loop to find.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        if (filter && filter(msg))
            continue;
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    // The owner takes input again before the dialog goes, so that the
    // activation returns to it and not to another program.
    EnableWindow(owner, TRUE);
    // The dialog still exists here only when the loop broke off on a quit or a failure.
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    SetActiveWindow(owner);
}

SIZE designFrame(const design::Window &design, UINT dpi, DWORD style, DWORD exStyle, bool menu)
{
    const design::Pixels inside = design.place.pixels(static_cast<int>(dpi));
    return frameSize(inside.width, inside.height, style, exStyle, menu, dpi);
}

void fitWindow(HWND window, const design::Window &design, UINT dpi, bool menu, POINT topLeft)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const SIZE outer = designFrame(design, dpi, style, exStyle, menu);
    SetWindowPos(window, nullptr, topLeft.x, topLeft.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT designPlace(const design::Window &design, UINT *dpi)
{
    // Place and dpi depend on each other: the place at 96 dpi picks the dpi, which then gives the
    // final place.
    const design::Pixels at96 = design.place.pixels();
    *dpi = dpiAt({at96.x, at96.y});
    const design::Pixels place = design.place.pixels(static_cast<int>(*dpi));
    return {place.x, place.y};
}

void followDpiChange(HWND window, const design::Window &design, bool menu, WPARAM wParam, LPARAM lParam)
{
    const auto *suggested = reinterpret_cast<const RECT *>(lParam);
    fitWindow(window, design, HIWORD(wParam), menu, {suggested->left, suggested->top});
}

}  // namespace win32

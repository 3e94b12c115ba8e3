#include "win32/modal.h"

#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/text.h"

namespace win32 {

void registerDialogClass(HINSTANCE instance, const wchar_t *name, WNDPROC procedure, const wchar_t *cursor,
                         COLORREF ground)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, cursor);
    cls.hbrBackground = brushOf(ground);
    cls.lpszClassName = name;
    RegisterClassExW(&cls);
}

HWND createDialog(HWND owner, const wchar_t *name, const design::Window &design, void *param, ControlSet &controls)
{
    constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    // The modal frame of a dialog, which also leaves out the icon.
    constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
    UINT dpi = 96;
    const POINT place = designPlace(design, &dpi);
    HWND window =
        CreateWindowExW(ExStyle, name, wide(design.caption).c_str(), Style, place.x, place.y, 0, 0, owner, nullptr,
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), param);
    if (!window)
        return nullptr;
    fitWindow(window, design, dpiOf(window), false, place);
    controls.place(dpiOf(window));
    return window;
}

void runModal(HWND owner, HWND dialog, const std::function<bool(const MSG &)> &filter)
{
    EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    MSG msg;
    while (IsWindow(dialog)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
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
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    SetActiveWindow(owner);
}

void fitWindow(HWND window, const design::Window &design, UINT dpi, bool menu, POINT topLeft)
{
    const design::Pixels inside = design.place.pixels(static_cast<int>(dpi));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    const SIZE outer = frameSize(inside.width, inside.height, style, exStyle, menu, dpi);
    SetWindowPos(window, nullptr, topLeft.x, topLeft.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT designPlace(const design::Window &design, UINT *dpi)
{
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

/*
 * Creates a window from a design and answers the messages that such windows share. For a dialog,
 * createDialog makes the window while the derived class's WM_CREATE builds the controls, and then
 * places them for the dpi the window really got. Later messages arrive in handle, which settles
 * control colours, the OK click and a change of dpi, and leaves the rest to Window.
 */
#include "win32/design_window.h"

#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/modal.h"
#include "win32/text.h"

namespace win32 {

DesignWindow::DesignWindow(const design::Window &window)
    : controls_(design::windowDesign(window))
{}

bool DesignWindow::registerClass(HINSTANCE instance, const design::Window &window, const wchar_t *cursor, HICON icon,
                                 HICON smallIcon)
{
    // A named local, because c_str() must stay valid until the call below has returned.
    const std::wstring name = wide(window.name);
    return Window::registerClass(instance, {.name = name.c_str(),
                                            .cursor = cursor,
                                            .ground = brushOf(colourOf(window.ground, COLOR_BTNFACE)),
                                            .icon = icon,
                                            .smallIcon = smallIcon});
}

std::wstring DesignWindow::className() const
{
    return wide(design().name);
}

bool DesignWindow::createDialog(HWND owner, const design::Control &ok)
{
    // Only the address is kept, so `ok` must outlive the window.
    ok_ = &ok;
    constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    // The modal frame of a dialog, which also leaves out the icon.
    constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
    UINT dpi = 96;
    const POINT place = designPlace(design(), &dpi);
    const SIZE outer = designFrame(design(), dpi, Style, ExStyle, false);
    HWND window =
        CreateWindowExW(ExStyle, className().c_str(), wide(design().caption).c_str(), Style, place.x, place.y, outer.cx,
                        outer.cy, owner, nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                        static_cast<Window *>(this));
    if (!window)
        return false;
    // The size so far rests on the dpi expected at that place; if 96 was assumed and the window
    // got 144, its frame must be fitted again.
    if (dpiOf(window) != dpi)
        fitWindow(window, design(), dpiOf(window), false, place);
    controls_.place(dpiOf(window));
    return true;
}

LRESULT DesignWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (HBRUSH brush = controls_.colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_COMMAND:
        // A menu command also has 0, the value of BN_CLICKED, in its high word, so comparing the
        // handles is what singles out the button.
        if (ok_ && HIWORD(wParam) == BN_CLICKED && reinterpret_cast<HWND>(lParam) == controls_.find(ok_->name))
            DestroyWindow(window_);
        return 0;
    case WM_DPICHANGED:
        // The controls go first, because a dpiChanged override may read controls_.dpi(), as the
        // one that remakes the cell cursor does.
        controls_.place(HIWORD(wParam));
        dpiChanged(HIWORD(wParam));
        followDpiChange(window_, design(), GetMenu(window_) != nullptr, wParam, lParam);
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    default:
        break;
    }
    return Window::handle(message, wParam, lParam);
}

void DesignWindow::dpiChanged(UINT)
{}

}  // namespace win32

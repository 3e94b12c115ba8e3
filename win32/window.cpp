/*
 * Ties each system window to its C++ object and routes messages to it. procedure stores the
 * object's pointer in the window's user data at WM_NCCREATE, then calls the virtual handle for
 * each message that finds one. Whichever of the two goes first, window or object, the link is
 * cleared.
 */
#include "win32/window.h"

namespace win32 {

Window::~Window()
{
    if (window_)
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

bool Window::registerClass(HINSTANCE instance, const WindowClass &windowClass)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.style = windowClass.style;
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hIcon = windowClass.icon;
    cls.hIconSm = windowClass.smallIcon;
    cls.hCursor = LoadCursorW(nullptr, windowClass.cursor);
    cls.hbrBackground = windowClass.ground;
    cls.lpszClassName = windowClass.name;
    return RegisterClassExW(&cls) != 0;
}

LRESULT Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        if (auto *self = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams)) {
            self->window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    }
    // Messages before WM_NCCREATE (a top-level window's WM_GETMINMAXINFO)
    // find no object yet.
    auto *self = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->handle(message, wParam, lParam);
    // The link is cut only after handle returns, because the default handling still needs window_
    // for this last message. The object must therefore not be deleted inside handle.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
    }
    return result;
}

}  // namespace win32

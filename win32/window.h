// Every window of the program is an object of a class derived from Window,
// made before its window and kept until the window is gone. CreateWindowEx
// gets the object (as a Window *) for its creation parameter; the one window
// procedure finds it there at WM_NCCREATE, keeps it with the window until
// WM_NCDESTROY and hands it every message in between. Window classes are
// registered here too, all with that procedure.
#pragma once

#include "win32/winapi.h"

namespace win32 {

// How the windows of one class look before they paint anything.
struct WindowClass {
    const wchar_t *name;
    UINT style = 0;
    // The mouse pointer over them, a system cursor.
    const wchar_t *cursor = IDC_ARROW;
    // What erases them; null for windows that paint all of themselves.
    HBRUSH ground = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
};

class Window {
public:
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // The window while it exists, else null.
    HWND hwnd() const { return window_; }

    // Registers a window class whose windows are Window objects; false
    // when the system refuses it.
    static bool registerClass(HINSTANCE instance, const WindowClass &windowClass);

protected:
    Window() = default;
    // Lets go of a window that outlives its object: its messages go to the
    // system's default handling from then on.
    virtual ~Window();

    // Answers one message of the window; what a class leaves unanswered
    // goes to the system's default handling here.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace win32

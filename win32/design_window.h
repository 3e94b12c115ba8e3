// A top-level window made from its design: its controls (ControlSet), the
// colours they ask for and the move to a screen of another dpi, answered
// here for each of the program's windows; its window class is named after
// the design's window.
#pragma once

#include "design/layout.h"
#include "win32/controls.h"
#include "win32/window.h"

#include <string>

namespace win32 {

class DesignWindow : public Window {
public:
    const design::Window &design() const { return controls_.design().window; }

protected:
    explicit DesignWindow(const design::Window &window);

    // The window class of `window`: its design's name, its ground, the
    // mouse pointer `cursor` over its own surface and its icons.
    static bool registerClass(HINSTANCE instance, const design::Window &window, const wchar_t *cursor,
                              HICON icon = nullptr, HICON smallIcon = nullptr);
    std::wstring className() const;

    // Makes the window as a dialog owned by `owner`: a fixed frame with
    // only a close box and no icon, at the design's place, its inside area
    // the design's size at its dpi, and its controls placed for that dpi;
    // a click of its button `ok` closes it (Enter and Escape do not).
    // Hidden until shown; false when it cannot be made.
    bool createDialog(HWND owner, const design::Control &ok);

    // The controls' colours, WM_DPICHANGED, and a dialog's OK; the rest
    // goes on to Window.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // What a window adds when it moves to a screen of `dpi`, once its
    // controls are placed for it and before the window takes its new size.
    virtual void dpiChanged(UINT dpi);

    ControlSet controls_;

private:
    const design::Control *ok_ = nullptr;
};

}  // namespace win32

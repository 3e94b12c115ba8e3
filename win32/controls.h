// The controls of one window, made from its design: real Windows controls
// for labels, frames, option buttons, command buttons and list boxes,
// picture boxes of the program's own classes. Every control is a child of
// the window itself (a frame's controls too, placed from the frame's
// corner as the design says), its id is FirstId plus its index in the
// design, and a later control covers an earlier one where they overlap.
#pragma once

#include "design/layout.h"
#include "win32/winapi.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace win32 {

class ControlSet {
public:
    static constexpr int FirstId = 100;

    explicit ControlSet(const design::WindowDesign &design);
    ~ControlSet();
    ControlSet(const ControlSet &) = delete;
    ControlSet &operator=(const ControlSet &) = delete;

    // Makes every control in `parent` at `dpi`. A picture box gets the
    // window class that `pictureClass` names for it.
    void create(HWND parent, UINT dpi, const std::function<const wchar_t *(const design::Control &)> &pictureClass);
    // Places the controls and sets their fonts anew for `dpi`.
    void place(UINT dpi);

    // The control named `name` in the design, or null.
    HWND find(const char *name) const;
    // The design of `control`, or null when it is not one of this window's.
    const design::Control *designOf(HWND control) const;

    // Answers WM_CTLCOLORSTATIC / WM_CTLCOLORLISTBOX for `control`: sets the
    // text and ground colours on `dc` and returns the ground's brush, or
    // null when the control keeps the toolkit's colours.
    HBRUSH colours(HDC dc, HWND control) const;
    // Changes a control's text colour from the design's (the message line).
    void setTextColour(HWND control, COLORREF colour);
    // The window's own ground, as a brush.
    HBRUSH groundBrush() const;
    COLORREF ground() const;

    UINT dpi() const { return dpi_; }
    const design::WindowDesign &design() const { return design_; }

private:
    HFONT fontFor(const design::Control &control);

    const design::WindowDesign &design_;
    HWND parent_ = nullptr;
    UINT dpi_ = 96;
    std::vector<HWND> windows_;
    std::map<const design::Font *, HFONT> fonts_;
    std::map<HWND, COLORREF> textColours_;
};

}  // namespace win32

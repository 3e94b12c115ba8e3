// The controls of one window, made from its design: real Windows controls
// for labels, frames, option buttons, command buttons and list boxes, and
// the window's own PictureBox objects for its picture boxes. Every control
// is a child of
// the window itself (a frame's controls too, placed from the frame's
// corner as the design says), its id is FirstId plus its index in the
// design, and a later control covers an earlier one where they overlap.
#pragma once

#include "design/layout.h"
#include "win32/winapi.h"

#include <map>
#include <span>
#include <vector>

namespace win32 {

class PictureBox;

class ControlSet {
public:
    static constexpr int FirstId = 100;

    explicit ControlSet(const design::WindowDesign &design);
    ~ControlSet();
    ControlSet(const ControlSet &) = delete;
    ControlSet &operator=(const ControlSet &) = delete;

    // Makes every control in `parent` at `dpi`; each picture box of the
    // design gets its window for the object in `pictureBoxes` made for it.
    void create(HWND parent, UINT dpi, std::span<PictureBox *const> pictureBoxes = {});
    // Places the controls and sets their fonts anew for `dpi`.
    void place(UINT dpi);

    // The control named `name` in the design, or null.
    HWND find(const char *name) const;
    // The design of `control`, or null when it is not one of this window's.
    const design::Control *designOf(HWND control) const;

    // Answers WM_CTLCOLORSTATIC / WM_CTLCOLORBTN / WM_CTLCOLORLISTBOX for
    // `control`: sets the text and ground colours on `dc` and returns the
    // ground's brush, or null when it is not one of this window's controls.
    HBRUSH colours(HDC dc, HWND control) const;
    // Changes a control's text colour from the design's (the message line).
    void setTextColour(HWND control, design::Rgb colour);

    UINT dpi() const { return dpi_; }
    const design::WindowDesign &design() const { return design_; }

private:
    HFONT fontFor(const design::Control &control);

    const design::WindowDesign &design_;
    HWND parent_ = nullptr;
    UINT dpi_ = 96;
    std::vector<HWND> windows_;
    std::map<const design::Font *, HFONT> fonts_;
    std::map<HWND, design::Rgb> textColours_;
};

}  // namespace win32

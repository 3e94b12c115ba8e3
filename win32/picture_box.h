// A picture box of a window's design: its ground, a one-pixel border in the
// window-text colour where the design gives it one, and a picture drawn at
// its top-left corner inside the border, cut off where the box ends.
// Pictures are enlarged with the dpi (drawPicture), so that they fill the
// box at every dpi as they do at 96. The ground comes from the window the
// box lies in, which answers its WM_CTLCOLORSTATIC as it does a label's.
#pragma once

#include "design/look.h"
#include "design/pictures.h"
#include "win32/window.h"

#include <functional>
#include <optional>

namespace win32 {

class PictureBox : public Window {
public:
    // The window class of every picture box, cells included.
    static constexpr wchar_t ClassName[] = L"TttPicture";
    static bool registerClass(HINSTANCE instance);

    // A box for the control `design` (kept by reference: a design table's
    // entry) showing `picture`; its window comes with its window's controls.
    explicit PictureBox(const design::Control &design, std::optional<design::Picture> picture = std::nullopt);

    const design::Control &design() const { return design_; }

    // What the box shows; it repaints when that changes.
    void show(std::optional<design::Picture> picture);
    // Called with true when any mouse button goes down on the box and with
    // false when one comes up again; the box keeps the mouse in between.
    void setPressHandler(std::function<void(bool pressed)> handler);

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Paints the box's look into `client`.
    virtual void paint(HDC dc, const RECT &client) const;

private:
    void press(bool down);

    const design::Control &design_;
    std::optional<design::Picture> picture_;
    std::function<void(bool)> onPress_;
    int buttonsDown_ = 0;
};

}  // namespace win32

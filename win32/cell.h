// A cell of the board: a picture box that shows what the match puts on it
// and carries the screen reader's name of that ("5 X") as its window text.
// A click of the left button, pressed and released on the cell, plays it;
// the mouse pointer over it is the cells' cursor. It takes the focus only
// from the keyboard, and then shows the design's focus ring.
#pragma once

#include "game/match.h"
#include "win32/picture_box.h"

#include <functional>

namespace win32 {

class Cell final : public PictureBox {
public:
    explicit Cell(const design::Control &design);

    // Shows `view`: its picture, and its name as the window text.
    void show(const game::CellView &view);
    void setClickHandler(std::function<void()> handler);
    void setCursor(HCURSOR cursor);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc, const RECT &client) const override;
    bool inside(LPARAM point) const;

    std::function<void()> onClick_;
    HCURSOR cursor_ = nullptr;
    bool pressed_ = false;
};

}  // namespace win32

/*
 * Turns mouse messages into clicks on a board cell and draws its focus ring over the picture. A
 * press captures the mouse, so the release arrives here wherever the pointer is, and the handler
 * runs only if that point lies inside an enabled cell. Messages not fully dealt with here go on to
 * PictureBox.
 */
#include "win32/cell.h"

#include "design/main_window.h"
#include "win32/drawing.h"
#include "win32/text.h"

namespace win32 {

Cell::Cell(const design::Control &design)
    : PictureBox(design)
{}

void Cell::show(const game::CellView &view)
{
    setText(window_, view.name);
    PictureBox::show(view.picture);
}

void Cell::setClickHandler(std::function<void()> handler)
{
    onClick_ = std::move(handler);
}

void Cell::setCursor(HCURSOR cursor)
{
    cursor_ = cursor;
}

bool Cell::inside(LPARAM point) const
{
    RECT client;
    GetClientRect(window_, &client);
    // The casts to short keep the sign: with the mouse captured, a release one pixel left of the
    // cell gives 0xFFFF, which must read as -1.
    const POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    return PtInRect(&client, at) != FALSE;
}

LRESULT Cell::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        break;
    case WM_SETCURSOR:
        if (cursor_ && LOWORD(lParam) == HTCLIENT) {
            SetCursor(cursor_);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed_ = true;
        SetCapture(window_);
        return 0;
    case WM_LBUTTONUP:
        if (pressed_) {
            // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED back to this window
            // before it returns.
            pressed_ = false;
            ReleaseCapture();
            if (inside(lParam) && IsWindowEnabled(window_) && onClick_)
                onClick_();
        }
        return 0;
    case WM_CAPTURECHANGED:
        pressed_ = false;
        break;
    case WM_ENABLE:
        // A cell disabled in mid-press gives up the capture, so the coming release plays nothing.
        if (!wParam && pressed_) {
            pressed_ = false;
            ReleaseCapture();
        }
        break;
    default:
        break;
    }
    return PictureBox::handle(message, wParam, lParam);
}

void Cell::paint(HDC dc, const RECT &client) const
{
    PictureBox::paint(dc, client);
    if (GetFocus() != window_)
        return;
    const design::main::FocusRing &ring = design::main::CellFocusRing;
    RECT outline = client;
    InflateRect(&outline, -ring.inset, -ring.inset);
    drawOutline(dc, outline, colorref(ring.outer));
    // One pixel further in, so the inner line lies directly within the outer.
    InflateRect(&outline, -1, -1);
    drawOutline(dc, outline, colorref(ring.inner));
}

}  // namespace win32

/*
 * Draws a bordered picture and turns mouse buttons into press and release calls. Messages enter
 * through handle, which sends painting to paint and buttons to press. show only stores the picture
 * and marks the box for repainting. Without a press handler, button messages get the default
 * handling.
 */
#include "win32/picture_box.h"

#include "win32/dpi.h"
#include "win32/drawing.h"

namespace win32 {

bool PictureBox::registerClass(HINSTANCE instance)
{
    return Window::registerClass(instance, {.name = ClassName, .style = CS_DBLCLKS});
}

PictureBox::PictureBox(const design::Control &design, std::optional<design::Picture> picture)
    : design_(design)
    , picture_(picture)
{}

void PictureBox::show(std::optional<design::Picture> picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    InvalidateRect(window_, nullptr, FALSE);
}

void PictureBox::setPressHandler(std::function<void(bool)> handler)
{
    onPress_ = std::move(handler);
}

void PictureBox::press(bool down)
{
    // Capture lasts from the first button down to the last one up. Left down takes the count from
    // 0 to 1 and captures; right down makes it 2; one release leaves 1 and keeps the capture; the
    // next gives 0 and ends it.
    if (down) {
        if (buttonsDown_++ == 0)
            SetCapture(window_);
    } else {
        if (buttonsDown_ == 0)
            return;
        // ReleaseCapture sends WM_CAPTURECHANGED at once; the count is already 0 by then, so that
        // case does not report a second release.
        if (--buttonsDown_ == 0)
            ReleaseCapture();
    }
    onPress_(down);
}

LRESULT PictureBox::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero means erased: paint covers the whole client area itself, which avoids flicker.
        return 1;
    case WM_GETDLGCODE:
        // Typed characters stay with the box, which ignores them: in a
        // dialog they would otherwise press the control whose access key
        // they are, without Alt.
        return DLGC_WANTCHARS;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        RECT client;
        GetClientRect(window_, &client);
        paint(dc, client);
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    // With CS_DBLCLKS the second press of a double click arrives as this message instead of a
    // button-down, so it must count as a press too.
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (onPress_) {
            press(true);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (onPress_) {
            press(false);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // The mouse taken away (another window, a key) ends every press.
        if (onPress_ && reinterpret_cast<HWND>(lParam) != window_ && buttonsDown_ > 0) {
            buttonsDown_ = 0;
            onPress_(false);
        }
        break;
    default:
        break;
    }
    return Window::handle(message, wParam, lParam);
}

void PictureBox::paint(HDC dc, const RECT &client) const
{
    const auto ground = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(window_), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window_)));
    RECT inner = client;
    if (design_.border)
        InflateRect(&inner, -1, -1);
    FillRect(dc, &inner, ground);
    if (picture_) {
        // The clipping is undone afterwards, or it would cut off the border drawn on the edge
        // outside inner.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
        drawPicture(dc, inner.left, inner.top, *picture_, dpiOf(window_));
        RestoreDC(dc, saved);
    }
    // The border keeps the window-text colour in every state.
    if (design_.border)
        drawOutline(dc, client, GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace win32

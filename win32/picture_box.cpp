#include "win32/picture_box.h"

#include "win32/dpi.h"
#include "win32/drawing.h"

namespace win32 {

namespace {

struct Box {
    std::optional<design::Picture> picture;
    COLORREF ground = RGB(192, 192, 192);
    bool border = false;
    HCURSOR cursor = nullptr;
    std::function<void(bool)> onPress;
    int buttonsDown = 0;
};

Box *boxOf(HWND window)
{
    return reinterpret_cast<Box *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void press(HWND window, Box &box, bool down)
{
    if (down) {
        if (box.buttonsDown++ == 0)
            SetCapture(window);
    } else {
        if (box.buttonsDown == 0)
            return;
        if (--box.buttonsDown == 0)
            ReleaseCapture();
    }
    if (box.onPress)
        box.onPress(down);
}

LRESULT CALLBACK boxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Box *box = boxOf(window);
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new Box));
        break;
    case WM_NCDESTROY:
        delete box;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        if (box)
            paintPictureBox(dc, client, box->ground, box->border, box->picture, pictureFactor(dpiOf(window)));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (box && box->cursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(box->cursor);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (box && box->onPress) {
            press(window, *box, true);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (box && box->onPress) {
            press(window, *box, false);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // The mouse taken away (another window, a key) ends every press.
        if (box && box->onPress && reinterpret_cast<HWND>(lParam) != window && box->buttonsDown > 0) {
            box->buttonsDown = 0;
            box->onPress(false);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void registerPictureBox(HINSTANCE instance)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = boxProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = PictureBoxClass;
    RegisterClassExW(&cls);
}

void setPictureBox(HWND window, std::optional<design::Picture> picture, COLORREF ground, bool border)
{
    if (Box *box = boxOf(window)) {
        box->picture = picture;
        box->ground = ground;
        box->border = border;
        InvalidateRect(window, nullptr, FALSE);
    }
}

void setPicture(HWND window, std::optional<design::Picture> picture)
{
    if (Box *box = boxOf(window)) {
        box->picture = picture;
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
}

void setPressHandler(HWND window, std::function<void(bool)> handler)
{
    if (Box *box = boxOf(window))
        box->onPress = std::move(handler);
}

void setBoxCursor(HWND window, HCURSOR cursor)
{
    if (Box *box = boxOf(window))
        box->cursor = cursor;
}

void paintPictureBox(HDC dc, const RECT &client, COLORREF ground, bool border, std::optional<design::Picture> picture,
                     int factor)
{
    RECT inner = client;
    if (border)
        InflateRect(&inner, -1, -1);
    FillRect(dc, &inner, brushOf(ground));
    if (picture) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
        drawPicture(dc, inner.left, inner.top, *picture, factor);
        RestoreDC(dc, saved);
    }
    // The border keeps the window-text colour in every state.
    if (border)
        drawOutline(dc, client, GetSysColor(COLOR_WINDOWTEXT));
}

}  // namespace win32

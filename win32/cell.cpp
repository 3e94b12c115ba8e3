#include "win32/cell.h"

#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/picture_box.h"
#include "win32/text.h"

#include <optional>

namespace win32 {

namespace {

struct CellState {
    game::CellPicture picture = game::CellPicture::Empty;
    std::function<void()> onClick;
    HCURSOR cursor = nullptr;
    bool pressed = false;
};

CellState *stateOf(HWND window)
{
    return reinterpret_cast<CellState *>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::optional<design::Picture> pictureOf(game::CellPicture picture)
{
    switch (picture) {
    case game::CellPicture::X:
        return design::Picture::X;
    case game::CellPicture::O:
        return design::Picture::O;
    case game::CellPicture::Vc:
        return design::Picture::Vc;
    case game::CellPicture::Fel:
        return design::Picture::Fel;
    case game::CellPicture::Inf:
        return design::Picture::Inf;
    case game::CellPicture::Empty:
        break;
    }
    return std::nullopt;
}

void paint(HWND window, const CellState &state)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    paintPictureBox(dc, client, RGB(128, 128, 128), true, pictureOf(state.picture), pictureFactor(dpiOf(window)));
    if (GetFocus() == window) {
        // White and black, two pixels inside the border: seen on the dark
        // grey and on every picture.
        RECT ring = client;
        InflateRect(&ring, -2, -2);
        drawOutline(dc, ring, RGB(255, 255, 255));
        InflateRect(&ring, -1, -1);
        drawOutline(dc, ring, RGB(0, 0, 0));
    }
    EndPaint(window, &ps);
}

bool inside(HWND window, LPARAM lParam)
{
    RECT client;
    GetClientRect(window, &client);
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, at) != FALSE;
}

LRESULT CALLBACK cellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CellState *state = stateOf(window);
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new CellState));
        break;
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        if (state) {
            paint(window, *state);
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_SETCURSOR:
        if (state && state->cursor && LOWORD(lParam) == HTCLIENT) {
            SetCursor(state->cursor);
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (state) {
            state->pressed = true;
            SetCapture(window);
        }
        return 0;
    case WM_LBUTTONUP:
        if (state && state->pressed) {
            state->pressed = false;
            ReleaseCapture();
            if (inside(window, lParam) && IsWindowEnabled(window) && state->onClick)
                state->onClick();
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (state)
            state->pressed = false;
        break;
    case WM_ENABLE:
        if (state && !wParam && state->pressed) {
            state->pressed = false;
            ReleaseCapture();
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void registerCell(HINSTANCE instance)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = cellProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = CellClass;
    RegisterClassExW(&cls);
}

void setCell(HWND cell, game::Cell number, game::CellPicture picture)
{
    CellState *state = stateOf(cell);
    if (!state)
        return;
    const std::wstring name = wide(game::cellName(number, picture));
    wchar_t current[32]{};
    GetWindowTextW(cell, current, 32);
    if (name != current)
        SetWindowTextW(cell, name.c_str());
    if (state->picture != picture) {
        state->picture = picture;
        InvalidateRect(cell, nullptr, FALSE);
    }
}

void setCellClickHandler(HWND cell, std::function<void()> handler)
{
    if (CellState *state = stateOf(cell))
        state->onClick = std::move(handler);
}

void setCellCursor(HWND cell, HCURSOR cursor)
{
    if (CellState *state = stateOf(cell))
        state->cursor = cursor;
}

}  // namespace win32

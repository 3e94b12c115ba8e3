// The start-up baseline of the Windows program: one plain Win32 window shaped
// like the game's main window (a menu bar with the Game menu, a 271 x 287
// client area at 96 dpi, nine cells that fill a colour, labels, two frames of
// option buttons, two buttons), doing nothing else. What the system itself
// needs to show such a window; bench/win32_startup.sh times the game against
// it.
#include <windows.h>

namespace {

constexpr int clientWidth = 271;
constexpr int clientHeight = 287;
constexpr UINT cmdEnd = 14;
constexpr COLORREF cellColour = RGB(128, 128, 128);

LRESULT CALLBACK cellProc(HWND cell, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_PAINT)
        return DefWindowProcW(cell, msg, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(cell, &ps);
    RECT r;
    GetClientRect(cell, &r);
    HBRUSH fill = CreateSolidBrush(cellColour);
    FillRect(dc, &r, fill);
    DeleteObject(fill);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(cell, &ps);
    return 0;
}

LRESULT CALLBACK mainProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == cmdEnd)
            DestroyWindow(wnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(wnd, msg, wp, lp);
    }
}

HWND child(HWND parent, const wchar_t *cls, const wchar_t *text, DWORD style, RECT r, HFONT font)
{
    HWND w = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right, r.bottom, parent,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return w;
}

HMENU gameMenu()
{
    HMENU game = CreatePopupMenu();
    AppendMenuW(game, MF_STRING, 10, L"&Help");
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(game, MF_STRING, 12, L"&About");
    AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(game, MF_STRING, cmdEnd, L"&End");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), L"&Game");
    return bar;
}

// The controls at the game's places, all direct children of the window, the
// frames siblings of their option buttons.
void addControls(HWND wnd, HFONT font)
{
    for (int i = 0; i < 9; ++i)
        child(wnd, L"MinimalCell", L"", 0, {160 + 32 * (i % 3), 48 + 32 * (i / 3), 33, 33}, font);
    child(wnd, L"STATIC", L"Match!", SS_CENTER | WS_BORDER, {12, 12, 246, 25}, font);
    const wchar_t *names[3] = {L"Human", L"Computer", L"Parity"};
    for (int i = 0; i < 3; ++i) {
        child(wnd, L"STATIC", names[i], SS_RIGHT, {164, 160 + 16 * i, 57, 17}, font);
        child(wnd, L"STATIC", L"0", SS_CENTER | WS_BORDER, {224, 160 + 16 * i, 33, 17}, font);
    }
    child(wnd, L"BUTTON", L"Turn", BS_GROUPBOX, {12, 44, 141, 85}, font);
    HWND human = child(wnd, L"BUTTON", L"&Human", BS_AUTORADIOBUTTON | WS_GROUP, {20, 72, 81, 17}, font);
    SendMessageW(human, BM_SETCHECK, BST_CHECKED, 0);
    child(wnd, L"BUTTON", L"&Computer", BS_AUTORADIOBUTTON, {20, 96, 101, 17}, font);
    child(wnd, L"BUTTON", L"Computer level", BS_GROUPBOX, {12, 144, 141, 129}, font);
    const wchar_t *levels[4] = {L"&Umpire", L"&Defender", L"&Forward", L"F&ootball"};
    for (int i = 0; i < 4; ++i) {
        HWND level = child(wnd, L"BUTTON", levels[i], BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                           {20, 168 + 24 * i, 97, 17}, font);
        if (i == 0)
            SendMessageW(level, BM_SETCHECK, BST_CHECKED, 0);
    }
    child(wnd, L"BUTTON", L"&Start", BS_DEFPUSHBUTTON | WS_GROUP, {160, 220, 97, 21}, font);
    child(wnd, L"BUTTON", L"&OK", BS_PUSHBUTTON, {160, 252, 97, 21}, font);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW cell{};
    cell.lpfnWndProc = cellProc;
    cell.hInstance = instance;
    cell.lpszClassName = L"MinimalCell";
    WNDCLASSW main{};
    main.lpfnWndProc = mainProc;
    main.hInstance = instance;
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszClassName = L"MinimalMain";
    if (!RegisterClassW(&cell) || !RegisterClassW(&main))
        return 1;

    // The outer size follows from the client area and the menu bar.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, style, TRUE, 0);
    HWND wnd = CreateWindowExW(0, L"MinimalMain", L"Minimal", style, 183, 120, outer.right - outer.left,
                               outer.bottom - outer.top, nullptr, gameMenu(), instance, nullptr);
    if (!wnd)
        return 1;
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    addControls(wnd, font);
    ShowWindow(wnd, show);
    UpdateWindow(wnd);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(wnd, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    DeleteObject(font);
    return static_cast<int>(msg.wParam);
}

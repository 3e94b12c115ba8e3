#include "win32/help_window.h"

#include "design/help_window.h"
#include "design/layout.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/modal.h"
#include "win32/text.h"

namespace win32 {

namespace dh = design::help;

namespace {

constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;

struct Help {
    ControlSet controls{design::windows()[1]};
    HWND okButton = nullptr;
};

LRESULT CALLBACK helpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *help = reinterpret_cast<Help *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
        break;
    case WM_CREATE: {
        // The window's Load: a fresh list filled with the help rows.
        help->controls.create(window, dpiOf(window), [](const design::Control &) { return L"STATIC"; });
        help->okButton = help->controls.find(dh::btnOK.name);
        HWND list = help->controls.find(dh::lisAiuto.name);
        for (const char *row : dh::HelpRows)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(row).c_str()));
        return 0;
    }
    case WM_COMMAND:
        // Enter and Escape (IDOK, IDCANCEL) close nothing: only OK does.
        if (help && reinterpret_cast<HWND>(lParam) == help->okButton && HIWORD(wParam) == BN_CLICKED)
            DestroyWindow(window);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (help) {
            if (HBRUSH brush = help->controls.colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_DPICHANGED:
        if (help) {
            help->controls.place(HIWORD(wParam));
            followDpiChange(window, dh::TttAiuto, false, wParam, lParam);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void registerHelpWindow(HINSTANCE instance)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = helpProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = brushOf(colourOf(dh::TttAiuto.ground, COLOR_BTNFACE));
    cls.lpszClassName = HelpClass;
    RegisterClassExW(&cls);
}

void showHelp(HWND owner)
{
    Help help;
    UINT dpi = 96;
    const POINT place = designPlace(dh::TttAiuto, &dpi);
    HWND window =
        CreateWindowExW(ExStyle, HelpClass, wide(dh::TttAiuto.caption).c_str(), Style, place.x, place.y, 0, 0, owner,
                        nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), &help);
    if (!window)
        return;
    fitWindow(window, dh::TttAiuto, dpiOf(window), false, place);
    if (dpiOf(window) != help.controls.dpi())
        help.controls.place(dpiOf(window));
    ShowWindow(window, SW_SHOW);
    SetFocus(help.controls.find(dh::lisAiuto.name));
    runModal(owner, window);
}

}  // namespace win32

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
    registerDialogClass(instance, HelpClass, helpProc, IDC_ARROW, colourOf(dh::TttAiuto.ground, COLOR_BTNFACE));
}

void showHelp(HWND owner)
{
    Help help;
    HWND window = createDialog(owner, HelpClass, dh::TttAiuto, &help, help.controls);
    if (!window)
        return;
    ShowWindow(window, SW_SHOW);
    SetFocus(help.controls.find(dh::lisAiuto.name));
    runModal(owner, window);
}

}  // namespace win32

/*
 * Fills a list with the help rows and shows it in a modal dialog: showModal makes the window,
 * whose WM_CREATE builds the controls and loads the list before createDialog returns.
 */
#include "win32/help_window.h"

#include "design/help_window.h"
#include "win32/dpi.h"
#include "win32/modal.h"
#include "win32/text.h"

namespace win32 {

namespace dh = design::help;

TttAiuto::TttAiuto()
    : DesignWindow(dh::TttAiuto)
{}

bool TttAiuto::registerClass(HINSTANCE instance)
{
    return DesignWindow::registerClass(instance, dh::TttAiuto, IDC_ARROW);
}

void TttAiuto::showModal(HWND owner)
{
    if (!createDialog(owner, dh::btnOK))
        return;
    ShowWindow(window_, SW_SHOW);
    SetFocus(controls_.find(dh::FocusOrder.front()->name));
    runModal(owner, window_);
}

LRESULT TttAiuto::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        // The controls must exist before find can return the list, and Load needs that handle.
        controls_.create(window_, dpiOf(window_));
        lisAiuto = controls_.find(dh::lisAiuto.name);
        Load();
        return 0;
    }
    return DesignWindow::handle(message, wParam, lParam);
}

void TttAiuto::Load()
{
    for (const char *row : dh::HelpRows)
        SendMessageW(lisAiuto, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(row).c_str()));
}

}  // namespace win32

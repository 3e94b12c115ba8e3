// The help window TttAiuto: the help text in a list, one row per entry,
// and an OK button; shown modally over the main window.
#pragma once

#include "win32/design_window.h"

namespace win32 {

class TttAiuto final : public DesignWindow {
public:
    TttAiuto();
    static bool registerClass(HINSTANCE instance);

    // Makes the window, shows it modally over `owner` and destroys it.
    void showModal(HWND owner);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The window's Load: the list filled with the help rows.
    void Load();

    HWND lisAiuto = nullptr;
};

}  // namespace win32

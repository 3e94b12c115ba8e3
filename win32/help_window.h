// The help window TttAiuto: the help text in a list, one row per entry,
// and an OK button; shown modally over the main window.
#pragma once

#include "win32/winapi.h"

namespace win32 {

inline constexpr wchar_t HelpClass[] = L"TttAiuto";

void registerHelpWindow(HINSTANCE instance);
// Makes the window, shows it modally over `owner` and destroys it.
void showHelp(HWND owner);

}  // namespace win32

// The about window JTInfo: the game's title and release, the maker's name,
// an icon and an OK button; shown modally over the main window. While a
// mouse button is held on the icon, the icon shows the lettering and the
// signature is printed on the window.
#pragma once

#include "win32/winapi.h"

namespace win32 {

inline constexpr wchar_t AboutClass[] = L"JTInfo";

void registerAboutWindow(HINSTANCE instance);
// Makes the window, sets its titles, shows it modally over `owner` and
// destroys it.
void showAbout(HWND owner);

}  // namespace win32

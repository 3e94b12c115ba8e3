// The designs' and the match's texts are UTF-8; the windows take UTF-16.
#pragma once

#include "win32/winapi.h"

#include <string>
#include <string_view>

namespace win32 {

inline std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

// Gives `window` the text `utf8` unless it has it already, so that a
// screen reader hears of a change only; true when the text changed.
inline bool setText(HWND window, std::string_view utf8)
{
    const std::wstring wanted = wide(utf8);
    std::wstring current(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    current.resize(static_cast<std::size_t>(GetWindowTextW(window, current.data(), static_cast<int>(current.size()))));
    if (wanted == current)
        return false;
    SetWindowTextW(window, wanted.c_str());
    return true;
}

}  // namespace win32

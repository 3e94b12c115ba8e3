// The main window's keyboard: the digits play on the board wherever the
// focus is, Tab follows the design's focus order, the arrows move among
// the cells where the match sends the focus and within a group of option
// buttons, Space and Enter act on the focused control, and Alt with a
// caption's underlined letter acts on that control.
#include "win32/main_window.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <string_view>
#include <vector>

namespace win32 {

namespace dm = design::main;

namespace {

bool held(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The letter after '&' in a caption, upper case; 0 when there is none.
wchar_t accessLetter(const char *caption)
{
    for (const char *c = caption; *c; ++c)
        if (*c == '&' && c[1] && c[1] != '&')
            return static_cast<wchar_t>(std::towupper(static_cast<unsigned char>(c[1])));
    return 0;
}

// The arrow that key `key` is; the caller has made sure it is one.
game::Arrow arrowOf(UINT key)
{
    switch (key) {
    case VK_LEFT:
        return game::Arrow::Left;
    case VK_RIGHT:
        return game::Arrow::Right;
    case VK_UP:
        return game::Arrow::Up;
    default:
        return game::Arrow::Down;
    }
}

// The digit that key `key` carries, top row or keypad, or -1. With Num
// Lock off the keypad's keys arrive as Insert, End, Down, Page Down, Left,
// Clear, Right, Home, Up and Page Up, told from the keys of the same names
// beside the keypad by the extended-key flag that those carry; they still
// carry their digits, since the board has no other use for them.
int digitOf(WPARAM key, LPARAM flags)
{
    if (key >= '0' && key <= '9')
        return static_cast<int>(key - '0');
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return static_cast<int>(key - VK_NUMPAD0);
    if ((flags & (1 << 24)) != 0)
        return -1;
    // clang-format off
    static constexpr std::array<WPARAM, 10> keypad{
        VK_INSERT, VK_END,   VK_DOWN, VK_NEXT, VK_LEFT,
        VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR,
    };
    // clang-format on
    const auto at = std::find(keypad.begin(), keypad.end(), key);
    return at == keypad.end() ? -1 : static_cast<int>(at - keypad.begin());
}

}  // namespace

bool TttMain::handleKey(const MSG &msg)
{
    if (!window_ || !IsWindowEnabled(window_))
        return false;
    if (msg.hwnd != window_ && GetAncestor(msg.hwnd, GA_ROOT) != window_)
        return false;
    // A menu that is open takes its own keys.
    if (GetCapture() && GetCapture() != msg.hwnd)
        return false;

    if (msg.message == WM_SYSKEYDOWN && msg.wParam >= 'A' && msg.wParam <= 'Z' && !held(VK_CONTROL))
        return pressAccessKey(static_cast<wchar_t>(msg.wParam));
    if (msg.message != WM_KEYDOWN || held(VK_CONTROL) || held(VK_MENU))
        return false;

    const UINT key = static_cast<UINT>(msg.wParam);
    if (const int digit = digitOf(key, msg.lParam); digit >= 0) {
        // 0 reads the score; 1..9 are the cells' clicks, or on a taken or
        // locked cell the cell's name.
        drawView(digit == 0 ? match_.keyScore() : match_.keyDigit(static_cast<game::Cell>(digit)));
        return true;
    }
    HWND focus = GetFocus();
    const bool repeat = (msg.lParam & (1 << 30)) != 0;
    switch (key) {
    case VK_TAB:
        moveFocus(held(VK_SHIFT));
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (const game::Cell cell = cellOf(focus)) {
            drawView(match_.keyArrow(cell, arrowOf(key)));
            return true;
        }
        return moveAmongOptions(focus, key);
    case VK_SPACE:
    case VK_RETURN:
        if (const game::Cell cell = cellOf(focus)) {
            if (!repeat)
                drawView(match_.TClick(cell));
            return true;
        }
        // Enter presses the focused command button once, however long
        // it is held; Space is the button's own.
        if (key == VK_RETURN && (focus == btnInizio || focus == btnOK)) {
            if (!repeat)
                SendMessageW(focus, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool TttMain::pressAccessKey(wchar_t letter)
{
    // The enabled controls whose caption underlines the letter, in focus
    // order, and whether a locked one has it too.
    std::vector<HWND> enabled;
    bool locked = false;
    for (const design::Control *control : dm::FocusOrder) {
        if (accessLetter(control->caption) != letter)
            continue;
        HWND window = controls_.find(control->name);
        if (IsWindowEnabled(window))
            enabled.push_back(window);
        else
            locked = true;
    }
    if (enabled.empty()) {
        // A locked choice's key changes nothing and says why; other
        // letters go on to the menu bar.
        if (locked)
            drawView(match_.keyLockedChoice());
        return locked;
    }
    if (enabled.size() > 1) {
        // A letter shared by several controls moves the focus among them
        // and presses none.
        HWND focus = GetFocus();
        std::size_t next = 0;
        for (std::size_t i = 0; i < enabled.size(); ++i)
            if (enabled[i] == focus)
                next = (i + 1) % enabled.size();
        focusOnly(enabled[next]);
        return true;
    }
    HWND target = enabled.front();
    SetFocus(target);
    const design::Control *control = controls_.designOf(target);
    if (control && control->kind == design::Kind::OptionButton)
        choose(target);
    else
        SendMessageW(target, BM_CLICK, 0, 0);
    return true;
}

bool TttMain::focusable(HWND control) const
{
    if (!control || !IsWindowEnabled(control) || !IsWindowVisible(control))
        return false;
    // Of a group of option buttons only the selected one is a Tab stop.
    const design::Control *d = controls_.designOf(control);
    return !(d && d->kind == design::Kind::OptionButton && SendMessageW(control, BM_GETCHECK, 0, 0) != BST_CHECKED);
}

void TttMain::focusOnly(HWND control)
{
    focusOnly_ = true;
    SetFocus(control);
    focusOnly_ = false;
}

void TttMain::moveFocus(bool backwards)
{
    const std::size_t count = dm::FocusOrder.size();
    HWND focus = GetFocus();
    std::size_t at = backwards ? 0 : count - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (controls_.find(dm::FocusOrder[i]->name) == focus)
            at = i;
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t i = backwards ? (at + count - step) % count : (at + step) % count;
        HWND candidate = controls_.find(dm::FocusOrder[i]->name);
        if (focusable(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

bool TttMain::moveAmongOptions(HWND from, UINT key)
{
    const design::Control *control = controls_.designOf(from);
    if (!control || control->kind != design::Kind::OptionButton)
        return false;
    // The buttons of the same frame in focus order; the arrows select the
    // next or previous one, round the group.
    std::vector<HWND> group;
    std::size_t at = 0;
    for (const design::Control *each : dm::FocusOrder) {
        if (each->kind != design::Kind::OptionButton || std::string_view(each->frame) != control->frame)
            continue;
        if (controls_.find(each->name) == from)
            at = group.size();
        group.push_back(controls_.find(each->name));
    }
    const bool back = key == VK_LEFT || key == VK_UP;
    const std::size_t next = back ? (at + group.size() - 1) % group.size() : (at + 1) % group.size();
    if (IsWindowEnabled(group[next])) {
        SetFocus(group[next]);
        choose(group[next]);
    }
    return true;
}

}  // namespace win32

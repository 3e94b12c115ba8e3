// The main window TttMain: its controls built from its design, the user's
// input forwarded to the match, and what the match describes drawn on the
// controls. The window lives for the whole run.
#pragma once

#include "design/main_window.h"
#include "game/match.h"
#include "win32/announcer.h"
#include "win32/controls.h"
#include "win32/winapi.h"

#include <array>
#include <memory>

namespace win32 {

class MainWindow {
public:
    static constexpr wchar_t ClassName[] = L"TttMain";
    // Menu command ids: the Game menu's items, from FirstCommand on.
    static constexpr int FirstCommand = 10;

    explicit MainWindow(std::unique_ptr<game::RandomSource> random);
    ~MainWindow();
    MainWindow(const MainWindow &) = delete;
    MainWindow &operator=(const MainWindow &) = delete;

    // Registers the window classes, makes the window and shows it.
    bool create(HINSTANCE instance, int show);
    HWND handle() const { return window_; }

    // Keyboard play and the access keys, before the message is translated:
    // true when the key has been handled here.
    bool handleKey(const MSG &msg);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Load();
    void command(int id, int notification, HWND from);
    void drawView(const game::View &view);
    void choose(HWND option);
    void makeCursor();
    void nameCounters(const game::View &view);
    static constexpr UINT ConnectScreenReader = WM_APP;

    // Keys.
    bool pressAccessKey(wchar_t letter);
    void moveFocus(bool backwards);
    bool moveAmongCells(game::Cell from, UINT key);
    bool moveAmongOptions(HWND from, UINT key);
    bool focusable(HWND control) const;
    game::Cell cellOf(HWND control) const;

    game::Match match_;
    ControlSet controls_;
    Announcer announcer_;
    HWND window_ = nullptr;
    std::array<HWND, game::CellCount + 1> T{};
    std::array<HWND, 3> Primo{};
    std::array<HWND, game::LevelCount + 1> Brain{};
    HWND Messaggio = nullptr;
    HWND PC = nullptr;
    HWND PU = nullptr;
    HWND PP = nullptr;
    HWND btnInizio = nullptr;
    HWND btnOK = nullptr;
    HCURSOR cellCursor_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HWND lastFocus_ = nullptr;
};

}  // namespace win32

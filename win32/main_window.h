// The main window TttMain: its controls built from its design, the user's
// input forwarded to the match, and the View the match returns drawn on the
// controls. The window lives for the whole run.
#pragma once

#include "design/main_window.h"
#include "game/match.h"
#include "win32/announcer.h"
#include "win32/cell.h"
#include "win32/design_window.h"
#include "win32/picture_box.h"

#include <array>
#include <memory>

namespace win32 {

class TttMain final : public DesignWindow {
public:
    // Menu command ids: the Game menu's items, from FirstCommand on.
    static constexpr int FirstCommand = 10;

    explicit TttMain(std::unique_ptr<game::RandomSource> random);
    ~TttMain() override;

    // Registers the window classes, makes the window and shows it.
    bool create(HINSTANCE instance, int show);

    // Keyboard play and the access keys, before the message is translated:
    // true when the key has been handled here.
    bool handleKey(const MSG &msg);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void dpiChanged(UINT dpi) override;

    void createControls();
    void command(int id, int notification, HWND from);
    void drawView(const game::View &view);
    void choose(HWND option);
    void makeCursor();
    void nameCounters(const game::View &view);
    static constexpr UINT ConnectScreenReader = WM_APP;

    // Keys.
    bool pressAccessKey(wchar_t letter);
    void moveFocus(bool backwards);
    // Gives `control` the focus and nothing else: an option button that
    // takes the focus otherwise than by the mouse reports itself clicked, as
    // the system's buttons do, which would select it.
    void focusOnly(HWND control);
    bool moveAmongOptions(HWND from, UINT key);
    bool focusable(HWND control) const;
    game::Cell cellOf(HWND control) const;

    game::Match match_;
    Announcer announcer_;
    std::array<Cell, game::CellCount + 1> T;
    PictureBox Picture1;
    PictureBox Picture2;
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
    // Set while focusOnly() moves the focus.
    bool focusOnly_ = false;
};

}  // namespace win32

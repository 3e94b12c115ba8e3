// The about window JTInfo: the game's title and release, the maker's name,
// an icon and an OK button; shown modally over the main window. While a
// mouse button is held on the icon, the icon shows the lettering and the
// signature is printed on the window.
#pragma once

#include "win32/design_window.h"
#include "win32/picture_box.h"

namespace win32 {

class JTInfo final : public DesignWindow {
public:
    JTInfo();
    ~JTInfo() override;
    static bool registerClass(HINSTANCE instance);

    // Makes the window, sets its titles, shows it modally over `owner` and
    // destroys it.
    void showModal(HWND owner);

private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void dpiChanged(UINT dpi) override;
    void makePrintFont(UINT dpi);
    void paint();
    void pressIcon(bool pressed);
    bool typedOnOk(const MSG &msg) const;

    PictureBox JTIcona;
    HWND btn_OK = nullptr;
    HFONT printFont_ = nullptr;
    // Blocks printed since the surface was last cleared: each is four
    // empty lines and the signature line, one below the other.
    int printed_ = 0;
};

}  // namespace win32

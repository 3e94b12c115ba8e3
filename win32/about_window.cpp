#include "win32/about_window.h"

#include "design/about_window.h"
#include "design/layout.h"
#include "win32/controls.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/modal.h"
#include "win32/picture_box.h"
#include "win32/text.h"

namespace win32 {

namespace da = design::about;

namespace {

struct About {
    ControlSet controls{design::windows()[2]};
    HWND icon = nullptr;
    HWND okButton = nullptr;
    HFONT printFont = nullptr;
    // Blocks printed since the surface was last cleared: each is four
    // empty lines and the signature line, one below the other.
    int printed = 0;

    ~About()
    {
        if (printFont)
            DeleteObject(printFont);
    }
};

void makePrintFont(About &about, UINT dpi)
{
    if (about.printFont)
        DeleteObject(about.printFont);
    about.printFont = makeFont(*da::JTInfo.font, dpi);
}

// The surface: the window's ground and what has been printed on it.
void paint(HWND window, const About &about)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (about.printed > 0) {
        HGDIOBJ old = SelectObject(dc, about.printFont);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int line = metrics.tmHeight + metrics.tmExternalLeading;
        SetTextColor(dc, colorref(da::JTInfo.text.rgb));
        SetBkMode(dc, TRANSPARENT);
        const std::wstring signature = wide(da::Signature);
        for (int block = 0; block < about.printed; ++block) {
            const int y = (block * (da::SignatureEmptyLines + 1) + da::SignatureEmptyLines) * line;
            TextOutW(dc, 0, y, signature.c_str(), static_cast<int>(signature.size()));
        }
        SelectObject(dc, old);
    }
    EndPaint(window, &ps);
}

void pressIcon(HWND window, About &about, bool pressed)
{
    if (pressed) {
        setPicture(about.icon, design::Picture::Lettering);
        ++about.printed;
    } else {
        // Clearing the surface puts the print position back at the top.
        about.printed = 0;
        setPicture(about.icon, design::Picture::CheckMark);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

LRESULT CALLBACK aboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *about = reinterpret_cast<About *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams));
        break;
    case WM_CREATE:
        about->controls.create(window, dpiOf(window), [](const design::Control &) { return PictureBoxClass; });
        about->icon = about->controls.find(da::JTIcona.name);
        about->okButton = about->controls.find(da::btn_OK.name);
        setPictureBox(about->icon, design::Picture::CheckMark, colorref(da::JTIcona.ground.rgb), false);
        setPressHandler(about->icon, [window, about](bool pressed) { pressIcon(window, *about, pressed); });
        makePrintFont(*about, dpiOf(window));
        return 0;
    case WM_PAINT:
        if (about) {
            paint(window, *about);
            return 0;
        }
        break;
    case WM_COMMAND:
        if (about && reinterpret_cast<HWND>(lParam) == about->okButton && HIWORD(wParam) == BN_CLICKED)
            DestroyWindow(window);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (about) {
            if (HBRUSH brush = about->controls.colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_DPICHANGED:
        if (about) {
            about->controls.place(HIWORD(wParam));
            makePrintFont(*about, HIWORD(wParam));
            followDpiChange(window, da::JTInfo, false, wParam, lParam);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Any key that types a character on the OK button, Enter and Escape
// included, closes the window as its click does.
bool typedOnOk(const MSG &msg, const About &about)
{
    if (msg.hwnd != about.okButton)
        return false;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE))
        return true;
    return msg.message == WM_CHAR && msg.wParam != L'\t' && msg.wParam != L' ';
}

}  // namespace

void registerAboutWindow(HINSTANCE instance)
{
    // Over the window's own surface the pointer says "no drop".
    registerDialogClass(instance, AboutClass, aboutProc, IDC_NO, colorref(da::JTInfo.ground.rgb));
}

void showAbout(HWND owner)
{
    About about;
    HWND window = createDialog(owner, AboutClass, da::JTInfo, &about, about.controls);
    if (!window)
        return;
    SetWindowTextW(about.controls.find(da::Titolo1.name), wide(da::Title).c_str());
    SetWindowTextW(about.controls.find(da::Titolo2.name), wide(da::Release).c_str());
    ShowWindow(window, SW_SHOW);
    SetFocus(about.okButton);
    runModal(owner, window, [&about, window](const MSG &msg) {
        if (!typedOnOk(msg, about))
            return false;
        DestroyWindow(window);
        return true;
    });
}

}  // namespace win32

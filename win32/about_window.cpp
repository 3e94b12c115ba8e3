#include "win32/about_window.h"

#include "design/about_window.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/modal.h"
#include "win32/text.h"

#include <array>

namespace win32 {

namespace da = design::about;

JTInfo::JTInfo()
    : DesignWindow(da::JTInfo)
    , JTIcona(da::JTIcona, design::Picture::CheckMark)
{
    JTIcona.setPressHandler([this](bool pressed) { pressIcon(pressed); });
}

JTInfo::~JTInfo()
{
    if (printFont_)
        DeleteObject(printFont_);
}

bool JTInfo::registerClass(HINSTANCE instance)
{
    // Over the window's own surface the pointer says "no drop".
    return DesignWindow::registerClass(instance, da::JTInfo, IDC_NO);
}

void JTInfo::showModal(HWND owner)
{
    if (!createDialog(owner, da::btn_OK))
        return;
    SetWindowTextW(controls_.find(da::Titolo1.name), wide(da::Title).c_str());
    SetWindowTextW(controls_.find(da::Titolo2.name), wide(da::Release).c_str());
    ShowWindow(window_, SW_SHOW);
    SetFocus(controls_.find(da::FocusOrder.front()->name));
    runModal(owner, window_, [this](const MSG &msg) {
        if (!typedOnOk(msg))
            return false;
        DestroyWindow(window_);
        return true;
    });
}

LRESULT JTInfo::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const std::array<PictureBox *, 1> pictureBoxes{&JTIcona};
        controls_.create(window_, dpiOf(window_), pictureBoxes);
        btn_OK = controls_.find(da::btn_OK.name);
        // The icon takes the focus as well, first in the tab order, under
        // the name a screen reader says for it.
        for (const design::Control *control : da::FocusOrder) {
            HWND stop = controls_.find(control->name);
            SetWindowLongPtrW(stop, GWL_STYLE, GetWindowLongPtrW(stop, GWL_STYLE) | WS_TABSTOP);
        }
        SetWindowTextW(JTIcona.hwnd(), wide(design::spokenName(design::Picture::CheckMark)).c_str());
        makePrintFont(dpiOf(window_));
        return 0;
    }
    case WM_PAINT:
        paint();
        return 0;
    default:
        break;
    }
    return DesignWindow::handle(message, wParam, lParam);
}

void JTInfo::dpiChanged(UINT dpi)
{
    makePrintFont(dpi);
}

void JTInfo::makePrintFont(UINT dpi)
{
    if (printFont_)
        DeleteObject(printFont_);
    printFont_ = makeFont(*da::JTInfo.font, dpi);
}

// The surface: the window's ground and what has been printed on it.
void JTInfo::paint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    if (printed_ > 0) {
        HGDIOBJ old = SelectObject(dc, printFont_);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        const int line = metrics.tmHeight + metrics.tmExternalLeading;
        SetTextColor(dc, colorref(da::JTInfo.text.rgb));
        SetBkMode(dc, TRANSPARENT);
        const std::wstring signature = wide(da::Signature);
        for (int block = 0; block < printed_; ++block) {
            const int y = (block * (da::SignatureEmptyLines + 1) + da::SignatureEmptyLines) * line;
            TextOutW(dc, 0, y, signature.c_str(), static_cast<int>(signature.size()));
        }
        SelectObject(dc, old);
    }
    EndPaint(window_, &ps);
}

void JTInfo::pressIcon(bool pressed)
{
    if (pressed) {
        JTIcona.show(design::Picture::Lettering);
        ++printed_;
    } else {
        // Clearing the surface puts the print position back at the top.
        printed_ = 0;
        JTIcona.show(design::Picture::CheckMark);
    }
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// Any key that types a character on the OK button, Enter and Escape
// included, closes the window as its click does.
bool JTInfo::typedOnOk(const MSG &msg) const
{
    if (msg.hwnd != btn_OK)
        return false;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE))
        return true;
    return msg.message == WM_CHAR && msg.wParam != L'\t' && msg.wParam != L' ';
}

}  // namespace win32

/*
 * Builds a window's child controls from its design and keeps them in step with the dpi. create()
 * makes them in design order, so one index serves the design's controls, the window handles and
 * the control ids. place() later moves the same windows and swaps their fonts when the dpi
 * changes. colours() supplies the text and ground colours at painting time, putting a colour set
 * at run time before the design's.
 */
#include "win32/controls.h"

#include "win32/drawing.h"
#include "win32/picture_box.h"
#include "win32/text.h"

#include <cstring>

namespace win32 {

namespace {

// What CreateWindowExW needs for one kind of control. The class is null for a picture box until
// create() fills it in.
struct Made {
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
};

// A bordered label's line: at 96 dpi it stands at the top of the box, as
// laid out; above 96 the bitmap fonts grow by fewer pixels than the box
// (a 16-pixel line in 23 at 96, a 20-pixel one in 36 at 144), and the line
// is centred in the box's height, where it stood at 96 to the eye.
DWORD lineStyle(const design::Control &control, UINT dpi)
{
    return control.kind == design::Kind::Label && control.border && dpi > 96 ? SS_CENTERIMAGE : 0;
}

Made kindOf(const design::Control &control, UINT dpi)
{
    const DWORD align = control.align == design::Align::Centre  ? SS_CENTER
                        : control.align == design::Align::Right ? SS_RIGHT
                                                                : SS_LEFT;
    const DWORD border = control.border ? WS_BORDER : 0;
    switch (control.kind) {
    case design::Kind::Label:
        return {L"STATIC", align | SS_NOPREFIX | border | lineStyle(control, dpi), 0};
    case design::Kind::Frame:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case design::Kind::OptionButton:
        // BS_RADIOBUTTON does not check itself when clicked; the parent has to set the mark.
        return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0};
    case design::Kind::CommandButton:
        return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case design::Kind::ListBox:
        // LBS_NOINTEGRALHEIGHT keeps the box at its designed height instead of shrinking it to a
        // whole number of lines.
        return {L"LISTBOX", WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, WS_EX_CLIENTEDGE};
    case design::Kind::PictureBox:
        break;
    }
    return {nullptr, 0, 0};
}

}  // namespace

ControlSet::ControlSet(const design::WindowDesign &design)
    : design_(design)
{}

// The fonts belong to this set, since a control given one by WM_SETFONT never deletes it.
ControlSet::~ControlSet()
{
    for (auto &[font, handle] : fonts_)
        DeleteObject(handle);
}

void ControlSet::create(HWND parent, UINT dpi, std::span<PictureBox *const> pictureBoxes)
{
    parent_ = parent;
    dpi_ = dpi;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    const std::vector<design::LayoutRow> rows = design::layoutRows(design_, static_cast<int>(dpi));
    int index = 0;
    for (const design::Control &control : design_.controls) {
        Made made = kindOf(control, dpi);
        Window *object = nullptr;
        if (control.kind == design::Kind::PictureBox) {
            // Objects are paired with the design by name, so their order in the span does not
            // matter.
            for (PictureBox *box : pictureBoxes)
                if (std::strcmp(box->design().name, control.name) == 0)
                    object = box;
            made = {PictureBox::ClassName, 0, 0};
        }
        // Row 0 is not a control's: control 0 takes row 1, and so on.
        const design::Pixels &r = rows[static_cast<std::size_t>(index) + 1].rect;
        HWND window =
            CreateWindowExW(made.exStyle, made.windowClass, wide(control.caption).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | made.style, r.x, r.y, r.width, r.height, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstId + index)), instance, object);
        // Each new control goes on top: the design lists them bottom first.
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control)), FALSE);
        // Pushed once per control, keeping windows_ parallel to design_.controls, which find() and
        // designOf() rely on.
        windows_.push_back(window);
        ++index;
    }
}

void ControlSet::place(UINT dpi)
{
    if (dpi == dpi_)
        return;
    // Set before the loop, because fontFor() makes its fonts at dpi_.
    dpi_ = dpi;
    std::map<const design::Font *, HFONT> old;
    // Emptying the map makes fontFor() build new fonts, while the old ones stay alive in `old`
    // until no control uses them.
    old.swap(fonts_);
    const std::vector<design::LayoutRow> rows = design::layoutRows(design_, static_cast<int>(dpi));
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const design::Pixels &r = rows[i + 1].rect;
        const design::Control &control = design_.controls[i];
        if (control.kind == design::Kind::Label) {
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(windows_[i], GWL_STYLE));
            // The centring bit is cleared before it is decided anew, so a bordered label going
            // from 144 dpi back to 96 returns to the top of its box.
            SetWindowLongPtrW(windows_[i], GWL_STYLE, (style & ~DWORD{SS_CENTERIMAGE}) | lineStyle(control, dpi));
        }
        SetWindowPos(windows_[i], nullptr, r.x, r.y, r.width, r.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control)), TRUE);
    }
    for (auto &[font, handle] : old)
        DeleteObject(handle);
}

HFONT ControlSet::fontFor(const design::Control &control)
{
    // The map is keyed by the design font's address, so controls that point to the same font share
    // one handle, and those without a font share the window's.
    const design::Font *font = control.font ? control.font : design_.window.font;
    // A missing key is inserted with a null handle, which the next test takes as not yet made.
    HFONT &handle = fonts_[font];
    if (!handle)
        handle = makeFont(*font, dpi_);
    return handle;
}

HWND ControlSet::find(const char *name) const
{
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (std::strcmp(design_.controls[i].name, name) == 0)
            return windows_[i];
    return nullptr;
}

const design::Control *ControlSet::designOf(HWND control) const
{
    for (std::size_t i = 0; i < windows_.size(); ++i)
        if (windows_[i] == control)
            return &design_.controls[i];
    return nullptr;
}

HBRUSH ControlSet::colours(HDC dc, HWND control) const
{
    const design::Control *d = designOf(control);
    if (!d)
        return nullptr;
    // A control without colours of its own stands on the window's ground
    // in the toolkit's text colour.
    const auto own = textColours_.find(control);
    // The text colour is chosen in order: one given to setTextColour(), then the design's, with
    // the system's button text as the fallback.
    const COLORREF text = own != textColours_.end() ? colorref(own->second) : colourOf(d->text, COLOR_BTNTEXT);
    const COLORREF groundColour = colourOf(d->ground.isFixed() ? d->ground : design_.window.ground, COLOR_BTNFACE);
    SetTextColor(dc, text);
    SetBkColor(dc, groundColour);
    SetBkMode(dc, OPAQUE);
    return brushOf(groundColour);
}

void ControlSet::setTextColour(HWND control, design::Rgb colour)
{
    // Setting the same colour again returns early, which spares the control a needless repaint.
    const auto old = textColours_.find(control);
    if (old != textColours_.end() && old->second == colour)
        return;
    textColours_[control] = colour;
    InvalidateRect(control, nullptr, TRUE);
}

}  // namespace win32

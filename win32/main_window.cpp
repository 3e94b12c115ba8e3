/*
 * Runs the main window: it turns cell clicks and the start button into calls on match_ and shows
 * the view that each returns. create registers the window classes and makes the window; WM_CREATE
 * builds the controls within that call and draws the first state. From then on drawView brings the
 * game to the screen: cells, enabled states, texts and focus, and last the news for the announcer.
 * It works on the handles that createControls finds, so it must not run before them.
 */
#include "win32/main_window.h"

#include "win32/about_window.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/help_window.h"
#include "win32/modal.h"
#include "win32/text.h"

#include <cstring>
#include <string>
#include <utility>

namespace win32 {

namespace dm = design::main;

namespace {

// No sizing border and no maximize box: the size comes from the design and the dpi, not from the
// user.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

// The cells, each for its entry of the design's T, indexed from 1.
template <std::size_t... I>
std::array<Cell, sizeof...(I)> cells(std::index_sequence<I...>)
{
    return {Cell(dm::T[I])...};
}

// The ids count up from FirstCommand in the order of GiocoItems, and commandOf must count in the
// same way. The window that receives the bar destroys it together with its popup.
HMENU makeMenu()
{
    HMENU bar = CreateMenu();
    HMENU game = CreatePopupMenu();
    int id = TttMain::FirstCommand;
    for (const dm::MenuItem &item : dm::GiocoItems) {
        if (item.caption)
            AppendMenuW(game, MF_STRING, static_cast<UINT_PTR>(id), wide(item.caption).c_str());
        else
            AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
        // A separator uses up an id too: after an entry with FirstCommand and a separator, the
        // next entry gets FirstCommand + 2.
        ++id;
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), wide(dm::Gioco.caption).c_str());
    return bar;
}

int commandOf(const dm::MenuItem &item)
{
    int id = TttMain::FirstCommand;
    for (const dm::MenuItem &each : dm::GiocoItems) {
        if (&each == &item || std::strcmp(each.name, item.name) == 0)
            return id;
        ++id;
    }
    // No match: a command id comes from LOWORD and is never negative, so -1 equals none of them.
    return -1;
}

}  // namespace

TttMain::TttMain(std::unique_ptr<game::RandomSource> random)
    : DesignWindow(dm::TttMain)
    , match_(std::move(random))
    , T(cells(std::make_index_sequence<dm::T.size()>()))
    , Picture1(dm::Picture1, design::Picture::Picture1)
    , Picture2(dm::Picture2, design::Picture::BoardIcon)
{
    // Each handler keeps its own copy of i but points to this object, which therefore must stay
    // where it is in memory.
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        T[static_cast<std::size_t>(i)].setClickHandler([this, i] { drawView(match_.TClick(i)); });
}

TttMain::~TttMain()
{
    // The cursor and icons were made by makeCursor and makeIcon or loaded without LR_SHARED, so
    // this object has to destroy them.
    if (cellCursor_)
        DestroyCursor(cellCursor_);
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
}

bool TttMain::create(HINSTANCE instance, int show)
{
    // The classes come before the window, since the controls are made while CreateWindowExW below
    // is still running.
    PictureBox::registerClass(instance);
    TttAiuto::registerClass(instance);
    JTInfo::registerClass(instance);

    // The program's icon from its resources; made from the picture when
    // the resources lack it.
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    // Only the big icon has this substitute, at the picture's own size since 96 dpi enlarges
    // nothing; smallIcon_ may stay null.
    if (!bigIcon_)
        bigIcon_ = makeIcon(design::Picture::BoardIcon, 96);

    if (!registerClass(instance, dm::TttMain, IDC_ARROW, bigIcon_, smallIcon_))
        return false;

    UINT dpi = 96;
    const POINT place = designPlace(dm::TttMain, &dpi);
    const SIZE outer = designFrame(dm::TttMain, dpi, Style, 0, true);
    window_ = CreateWindowExW(0, className().c_str(), wide(dm::TttMain.caption).c_str(), Style, place.x, place.y,
                              outer.cx, outer.cy, nullptr, makeMenu(), instance, static_cast<Window *>(this));
    if (!window_)
        return false;
    // The dpi of the monitor the window landed on decides its size.
    if (dpiOf(window_) != dpi)
        fitWindow(window_, dm::TttMain, dpiOf(window_), true, place);
    // WM_CREATE made the controls for the dpi of that moment; they are placed again, and the
    // cursor remade, only if their dpi no longer matches the window's.
    if (dpiOf(window_) != controls_.dpi()) {
        controls_.place(dpiOf(window_));
        makeCursor();
    }
    ShowWindow(window_, show);
    UpdateWindow(window_);
    // The screen reader's extras come after the first paint, so that they
    // cost the start nothing.
    PostMessageW(window_, ConnectScreenReader, 0, 0);
    return true;
}

LRESULT TttMain::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControls();
        return 0;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to where it was.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && GetParent(focus) == window_)
                lastFocus_ = focus;
        } else {
            // A control that was disabled meanwhile, or an option button no longer selected, is
            // passed over for another Tab stop.
            HWND target = lastFocus_ && focusable(lastFocus_) ? lastFocus_ : nullptr;
            if (!target)
                moveFocus(false);
            else
                SetFocus(target);
            // Returning here keeps DefWindowProc from moving the focus to the window itself.
            return 0;
        }
        break;
    case ConnectScreenReader:
        announcer_.connect();
        nameCounters(match_.view());
        return 0;
    case WM_DESTROY:
        // Ends the message loop in run, with 0 as the exit code.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DesignWindow::handle(message, wParam, lParam);
}

void TttMain::dpiChanged(UINT)
{
    makeCursor();
}

void TttMain::createControls()
{
    // clang-format off
    const std::array<PictureBox *, 11> pictureBoxes{
        &T[1], &T[2], &T[3], &T[4], &T[5], &T[6], &T[7], &T[8], &T[9], &Picture1, &Picture2};
    // clang-format on
    controls_.create(window_, dpiOf(window_), pictureBoxes);
    for (std::size_t i = 1; i < Primo.size(); ++i)
        Primo[i] = controls_.find(dm::Primo[i].name);
    for (std::size_t i = 1; i < Brain.size(); ++i)
        Brain[i] = controls_.find(dm::Brain[i].name);
    Messaggio = controls_.find(dm::Messaggio.name);
    PC = controls_.find(dm::PC.name);
    PU = controls_.find(dm::PU.name);
    PP = controls_.find(dm::PP.name);
    btnInizio = controls_.find(dm::btnInizio.name);
    btnOK = controls_.find(dm::btnOK.name);
    makeCursor();
    announcer_.create(window_);

    // The starting choices are Primo[2], the human first, since command reads Primo[1] as the
    // computer, and Brain[1], level 1.
    SendMessageW(Primo[2], BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(Brain[1], BM_SETCHECK, BST_CHECKED, 0);
    drawView(match_.view());
}

void TttMain::makeCursor()
{
    // The old cursor is kept until each cell has been given the new one, and only then destroyed.
    HCURSOR old = cellCursor_;
    cellCursor_ = win32::makeCursor(dm::CellCursor, controls_.dpi(), dm::CellCursorHotSpotX, dm::CellCursorHotSpotY);
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        T[static_cast<std::size_t>(i)].setCursor(cellCursor_);
    if (old)
        DestroyCursor(old);
}

void TttMain::command(int id, int notification, HWND from)
{
    // A menu command carries no control handle, while a control's notification does.
    if (from == nullptr) {
        // The Game menu.
        if (id == commandOf(dm::Aiuto)) {
            TttAiuto help;
            help.showModal(window_);
        } else if (id == commandOf(dm::Info)) {
            JTInfo about;
            about.showModal(window_);
        } else if (id == commandOf(dm::Fine)) {
            DestroyWindow(window_);
        }
        return;
    }
    if (notification != BN_CLICKED)
        return;
    if (from == btnInizio) {
        const game::First first =
            SendMessageW(Primo[1], BM_GETCHECK, 0, 0) == BST_CHECKED ? game::First::Computer : game::First::Human;
        // Level 1 stands if no button is checked.
        game::Level level = 1;
        for (game::Level i = 1; i <= game::LevelCount; ++i)
            if (SendMessageW(Brain[static_cast<std::size_t>(i)], BM_GETCHECK, 0, 0) == BST_CHECKED)
                level = i;
        drawView(match_.btnInizioClick(first, level));
    } else if (from == btnOK) {
        DestroyWindow(window_);
    } else if (!focusOnly_) {
        // An option button may report a click merely on receiving the focus; while focusOnly_ is
        // set that click is ignored, so an access letter shared by several controls moves the
        // focus without selecting.
        choose(from);
    }
}

// An option button becomes the selected one of its frame.
void TttMain::choose(HWND option)
{
    const design::Control *chosen = controls_.designOf(option);
    if (!chosen || chosen->kind != design::Kind::OptionButton || !IsWindowEnabled(option))
        return;
    // The check marks are set by hand across the whole frame: the chosen button on, the others
    // off. Options of other frames keep theirs.
    for (const design::Control &control : dm::Controls) {
        if (control.kind != design::Kind::OptionButton || std::strcmp(control.frame, chosen->frame) != 0)
            continue;
        HWND each = controls_.find(control.name);
        SendMessageW(each, BM_SETCHECK, each == option ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void TttMain::drawView(const game::View &view)
{
    // Disabling the control that holds the focus takes the focus away:
    // where it was is read first.
    const design::Control *focused = controls_.designOf(GetFocus());
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        Cell &cell = T[static_cast<std::size_t>(i)];
        cell.show(view.T[static_cast<std::size_t>(i)]);
        EnableWindow(cell.hwnd(), view.boardEnabled);
    }
    for (std::size_t i = 1; i < Primo.size(); ++i)
        EnableWindow(Primo[i], view.turnChoiceEnabled);
    for (std::size_t i = 1; i < Brain.size(); ++i)
        EnableWindow(Brain[i], view.levelChoiceEnabled);
    setText(Messaggio, view.Messaggio);
    controls_.setTextColour(Messaggio, view.messageColour);
    // The single | makes all three calls run: with ||, a true result for PC would leave PU and PP
    // unwritten. One true result is enough to name all three counters again.
    if (setText(PC, std::to_string(view.PC.value)) | setText(PU, std::to_string(view.PU.value))
        | setText(PP, std::to_string(view.PP.value)))
        nameCounters(view);
    // A null result leaves the focus where it is.
    if (const design::Control *focus = game::focusAfter(view, focused)) {
        HWND target = controls_.find(focus->name);
        if (target != GetFocus())
            SetFocus(target);
    }
    UpdateWindow(window_);
    announcer_.announce(view.news);
}

void TttMain::nameCounters(const game::View &view)
{
    announcer_.name(PC, view.PC.name);
    announcer_.name(PU, view.PU.name);
    announcer_.name(PP, view.PP.name);
}

game::Cell TttMain::cellOf(HWND control) const
{
    // The null test keeps a missing focus from matching a cell that has no window. The 0 returned
    // below means no cell, so handleKey can test the result directly.
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        if (control && T[static_cast<std::size_t>(i)].hwnd() == control)
            return i;
    return 0;
}

}  // namespace win32

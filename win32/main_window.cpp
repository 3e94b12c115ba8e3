#include "win32/main_window.h"

#include "win32/about_window.h"
#include "win32/cell.h"
#include "win32/dpi.h"
#include "win32/drawing.h"
#include "win32/help_window.h"
#include "win32/modal.h"
#include "win32/picture_box.h"
#include "win32/text.h"

#include <cstring>
#include <string>

namespace win32 {

namespace dm = design::main;

namespace {

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

const design::WindowDesign &mainDesign()
{
    return design::windows()[0];
}

COLORREF messageColour(game::MessageColour colour)
{
    switch (colour) {
    case game::MessageColour::Red:
        return colorref(dm::ComputerWins.colour);
    case game::MessageColour::Green:
        return colorref(dm::Draw.colour);
    case game::MessageColour::Blue:
        break;
    }
    return colorref(dm::Go.colour);
}

// True when the text changed.
bool setText(HWND control, const std::string &text)
{
    const std::wstring wanted = wide(text);
    wchar_t current[64]{};
    GetWindowTextW(control, current, 64);
    if (wanted == current)
        return false;
    SetWindowTextW(control, wanted.c_str());
    return true;
}

HMENU makeMenu()
{
    HMENU bar = CreateMenu();
    HMENU game = CreatePopupMenu();
    int id = MainWindow::FirstCommand;
    for (const dm::MenuItem &item : dm::GiocoItems) {
        if (item.caption)
            AppendMenuW(game, MF_STRING, static_cast<UINT_PTR>(id), wide(item.caption).c_str());
        else
            AppendMenuW(game, MF_SEPARATOR, 0, nullptr);
        ++id;
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), wide(dm::Gioco.caption).c_str());
    return bar;
}

int commandOf(const dm::MenuItem &item)
{
    int id = MainWindow::FirstCommand;
    for (const dm::MenuItem &each : dm::GiocoItems) {
        if (&each == &item || std::strcmp(each.name, item.name) == 0)
            return id;
        ++id;
    }
    return -1;
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<game::RandomSource> random)
    : match_(std::move(random))
    , controls_(mainDesign())
{}

MainWindow::~MainWindow()
{
    if (cellCursor_)
        DestroyCursor(cellCursor_);
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
}

bool MainWindow::create(HINSTANCE instance, int show)
{
    registerPictureBox(instance);
    registerCell(instance);
    registerHelpWindow(instance);
    registerAboutWindow(instance);

    // The program's icon from its resources; made from the picture when
    // the resources lack it.
    bigIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                             GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    if (!bigIcon_)
        bigIcon_ = makeIcon(design::Picture::BoardIcon, 1);

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = windowProc;
    cls.hInstance = instance;
    cls.hIcon = bigIcon_;
    cls.hIconSm = smallIcon_;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = brushOf(colourOf(dm::TttMain.ground, COLOR_BTNFACE));
    cls.lpszClassName = ClassName;
    if (!RegisterClassExW(&cls))
        return false;

    UINT dpi = 96;
    const POINT place = designPlace(dm::TttMain, &dpi);
    window_ = CreateWindowExW(0, ClassName, wide(dm::TttMain.caption).c_str(), Style, place.x, place.y, 0, 0, nullptr,
                              makeMenu(), instance, this);
    if (!window_)
        return false;
    // The dpi of the monitor the window landed on decides its size.
    fitWindow(window_, dm::TttMain, dpiOf(window_), true, place);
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

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<MainWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        Load();
        return 0;
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (HBRUSH brush = controls_.colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back to where it was.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && GetParent(focus) == window_)
                lastFocus_ = focus;
        } else {
            HWND target = lastFocus_ && focusable(lastFocus_) ? lastFocus_ : nullptr;
            if (!target)
                moveFocus(false);
            else
                SetFocus(target);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        controls_.place(HIWORD(wParam));
        makeCursor();
        followDpiChange(window_, dm::TttMain, true, wParam, lParam);
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case ConnectScreenReader:
        announcer_.connect();
        nameCounters(match_.view());
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void MainWindow::Load()
{
    controls_.create(window_, dpiOf(window_), [](const design::Control &control) {
        return std::strncmp(control.name, "T(", 2) == 0 ? CellClass : PictureBoxClass;
    });
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        T[static_cast<std::size_t>(i)] = controls_.find(dm::T[static_cast<std::size_t>(i)].name);
        setCellClickHandler(T[static_cast<std::size_t>(i)], [this, i] { drawView(match_.TClick(i)); });
    }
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

    setPictureBox(controls_.find(dm::Picture1.name), design::Picture::Picture1, colorref(dm::Picture1.ground.rgb),
                  false);
    setPictureBox(controls_.find(dm::Picture2.name), design::Picture::BoardIcon, controls_.ground(), false);

    SendMessageW(Primo[2], BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(Brain[1], BM_SETCHECK, BST_CHECKED, 0);
    drawView(match_.view());
}

void MainWindow::makeCursor()
{
    HCURSOR old = cellCursor_;
    cellCursor_ = win32::makeCursor(design::Picture::O, pictureFactor(controls_.dpi()), dm::CellCursorHotSpotX,
                                    dm::CellCursorHotSpotY);
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        setCellCursor(T[static_cast<std::size_t>(i)], cellCursor_);
    if (old)
        DestroyCursor(old);
}

void MainWindow::command(int id, int notification, HWND from)
{
    if (from == nullptr) {
        // The Game menu.
        if (id == commandOf(dm::Aiuto))
            showHelp(window_);
        else if (id == commandOf(dm::Info))
            showAbout(window_);
        else if (id == commandOf(dm::Fine))
            DestroyWindow(window_);
        return;
    }
    if (notification != BN_CLICKED)
        return;
    if (from == btnInizio) {
        const game::First first =
            SendMessageW(Primo[1], BM_GETCHECK, 0, 0) == BST_CHECKED ? game::First::Computer : game::First::Human;
        game::Level level = 1;
        for (game::Level i = 1; i <= game::LevelCount; ++i)
            if (SendMessageW(Brain[static_cast<std::size_t>(i)], BM_GETCHECK, 0, 0) == BST_CHECKED)
                level = i;
        drawView(match_.btnInizioClick(first, level));
    } else if (from == btnOK) {
        DestroyWindow(window_);
    } else {
        choose(from);
    }
}

// An option button becomes the selected one of its frame.
void MainWindow::choose(HWND option)
{
    const design::Control *chosen = controls_.designOf(option);
    if (!chosen || chosen->kind != design::Kind::OptionButton || !IsWindowEnabled(option))
        return;
    for (const design::Control &control : dm::Controls) {
        if (control.kind != design::Kind::OptionButton || std::strcmp(control.frame, chosen->frame) != 0)
            continue;
        HWND each = controls_.find(control.name);
        SendMessageW(each, BM_SETCHECK, each == option ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void MainWindow::drawView(const game::View &view)
{
    HWND focus = GetFocus();
    const bool focusOnBoard = cellOf(focus) != 0;
    for (game::Cell i = 1; i <= game::CellCount; ++i) {
        HWND cell = T[static_cast<std::size_t>(i)];
        setCell(cell, i, view.T[static_cast<std::size_t>(i)]);
        EnableWindow(cell, view.boardEnabled);
    }
    for (std::size_t i = 1; i < Primo.size(); ++i)
        EnableWindow(Primo[i], view.turnChoiceEnabled);
    for (std::size_t i = 1; i < Brain.size(); ++i)
        EnableWindow(Brain[i], view.levelChoiceEnabled);
    setText(Messaggio, view.Messaggio);
    controls_.setTextColour(Messaggio, messageColour(view.messageColour));
    if (setText(PC, std::to_string(view.PC)) | setText(PU, std::to_string(view.PU))
        | setText(PP, std::to_string(view.PP)))
        nameCounters(view);
    // A match that ends under the keyboard leaves the focus on Start.
    if (focusOnBoard && !view.boardEnabled)
        SetFocus(btnInizio);
    UpdateWindow(window_);
    announcer_.announce(view.news);
}

// A counter reads with its caption: "Computer 1".
void MainWindow::nameCounters(const game::View &view)
{
    announcer_.name(PC, std::string(dm::Label1.caption) + ' ' + std::to_string(view.PC));
    announcer_.name(PU, std::string(dm::Label2.caption) + ' ' + std::to_string(view.PU));
    announcer_.name(PP, std::string(dm::Label3.caption) + ' ' + std::to_string(view.PP));
}

game::Cell MainWindow::cellOf(HWND control) const
{
    for (game::Cell i = 1; i <= game::CellCount; ++i)
        if (control && T[static_cast<std::size_t>(i)] == control)
            return i;
    return 0;
}

}  // namespace win32

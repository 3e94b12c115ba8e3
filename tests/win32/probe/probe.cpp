// Reads the running Windows program's windows from outside, as a test
// under Wine sees them, and prints them as tab-separated lines; it only
// reads: input goes to the program through the X server, as a user's does.
//   window WINDOW CLIENT_W CLIENT_H WINDOW_X WINDOW_Y CLIENT_X CLIENT_Y ENABLED VISIBLE TITLE
//       a top-level window of class TttMain, TttAiuto or JTInfo: its client
//       size, the screen place of its outer corner and of its client
//       area's corner, whether it takes input and is shown (1 or 0);
//   control WINDOW NAME CLASS X Y W H ENABLED CHECKED VISIBLE TEXT
//       each direct child of such a window, NAME the design's name of the
//       control (its id less 100 indexes the window's design table),
//       its rectangle from the corner of its window's client area, CHECKED
//       1 or 0 for buttons and '-' for the rest;
//   focus WINDOW NAME  the control that holds the keyboard focus;
//   rows WINDOW NAME COUNT, then row WINDOW NAME INDEX TEXT per row of
//       a list box;
//   style WINDOW STYLE  the window's style bits, in hexadecimal;
//   menu  a popup menu is open (a shown window of the system's menu class).
//   dialog HANDLE CLASS X Y W H ENABLED TEXT
//       a shown top-level dialog box of any program (a message box, a
//       setup program's window), then each of its direct children: HANDLE
//       (the dialog's, in hex) tells the dialogs apart, the rectangle is
//       on the screen, TEXT the dialog's title or the child's text, its
//       line breaks as spaces.
// Texts come last on their lines, so that an empty one leaves no gap.
// With "news" it reads nothing but listens, until it is ended, for the
// events by which a live region tells a screen reader that its text
// changed, and prints for each, as it comes:
//   news TEXT   the text the live region holds as the event is read.
// With "dpi N" it does not read but tells the main window what Windows
// tells a window moved to a screen of N dots per inch (WM_DPICHANGED, with
// the rectangle Windows suggests: its corner kept, its size scaled), which
// Wine cannot do, as it cannot change a screen's dpi while programs run.
// usage: probe.exe [news | dpi N]   (exit status 1 when none of the windows
// is open)
#include "design/layout.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string className(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return utf8(name);
}

// The text the window itself answers (WM_GETTEXT travels between
// processes); GetWindowText would give only the stored caption.
std::string windowText(HWND window)
{
    std::wstring text(1024, L'\0');
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             2000, &length))
        return "(no answer)";
    text.resize(length);
    return utf8(text);
}

const design::WindowDesign *designOf(const std::string &windowClass)
{
    for (const design::WindowDesign &design : design::windows())
        if (windowClass == design.window.name)
            return &design;
    return nullptr;
}

// The design's name of a control from its id; "id=N" for an id outside
// the window's table.
std::string controlName(const design::WindowDesign &design, HWND control)
{
    const int index = GetDlgCtrlID(control) - 100;
    if (index >= 0 && static_cast<std::size_t>(index) < design.controls.size())
        return design.controls[static_cast<std::size_t>(index)].name;
    return "id=" + std::to_string(GetDlgCtrlID(control));
}

const char *flag(bool value)
{
    return value ? "1" : "0";
}

std::string checkedState(HWND control)
{
    if (className(control) != "Button")
        return "-";
    const auto type = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_GROUPBOX || type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)
        return "-";
    return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
}

void printRows(const std::string &window, const std::string &name, HWND list)
{
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    std::printf("rows\t%s\t%s\t%ld\n", window.c_str(), name.c_str(), static_cast<long>(count));
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
        const LRESULT got =
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(got < 0 ? 0 : got));
        std::printf("row\t%s\t%s\t%ld\t%s\n", window.c_str(), name.c_str(), static_cast<long>(i), utf8(text).c_str());
    }
}

void printWindow(HWND window, const design::WindowDesign &design)
{
    const std::string name = design.window.name;
    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("window\t%s\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%s\t%s\t%s\n", name.c_str(), client.right, client.bottom,
                outer.left, outer.top, origin.x, origin.y, flag(IsWindowEnabled(window)), flag(IsWindowVisible(window)),
                windowText(window).c_str());

    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&r), 2);
        const std::string control = controlName(design, child);
        std::printf("control\t%s\t%s\t%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\t%s\t%s\n", name.c_str(), control.c_str(),
                    className(child).c_str(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                    flag(IsWindowEnabled(child)), checkedState(child).c_str(), flag(IsWindowVisible(child)),
                    windowText(child).c_str());
    }
    std::printf("style\t%s\t%lx\n", name.c_str(), static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)));
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus
        && GetParent(info.hwndFocus) == window)
        std::printf("focus\t%s\t%s\n", name.c_str(), controlName(design, info.hwndFocus).c_str());
    for (HWND child : children)
        if (className(child) == "ListBox")
            printRows(name, controlName(design, child), child);
}

BOOL CALLBACK visit(HWND window, LPARAM found)
{
    if (const design::WindowDesign *design = designOf(className(window))) {
        printWindow(window, *design);
        ++*reinterpret_cast<int *>(found);
    }
    return TRUE;
}

void printDialogLine(HWND dialog, HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    std::string text = windowText(window);
    for (char &c : text)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    std::printf("dialog\t%p\t%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\n", static_cast<void *>(dialog), className(window).c_str(),
                r.left, r.top, r.right - r.left, r.bottom - r.top, flag(IsWindowEnabled(window)), text.c_str());
}

BOOL CALLBACK visitDialog(HWND window, LPARAM)
{
    if (className(window) != "#32770" || !IsWindowVisible(window))
        return TRUE;
    printDialogLine(window, window);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        printDialogLine(window, child);
    return TRUE;
}

void CALLBACK heard(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD)
{
    std::printf("news\t%s\n", windowText(window).c_str());
    std::fflush(stdout);
}

// Listens for live region changes in every process until it is ended.
int listen()
{
    if (!SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, heard, 0, 0,
                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS)) {
        std::fprintf(stderr, "probe: cannot listen for live region changes\n");
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    return 0;
}

// Sends the main window WM_DPICHANGED for `dpi`. The suggested rectangle
// travels as a pointer, which no process but the window's own may follow:
// it is written into that process's memory.
int changeDpi(UINT dpi)
{
    HWND window = FindWindowW(L"TttMain", nullptr);
    DWORD process = 0;
    if (!window || !GetWindowThreadProcessId(window, &process)) {
        std::fprintf(stderr, "probe: no window TttMain\n");
        return 1;
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    const UINT from = GetDpiForWindow(window);
    rect.right = rect.left + MulDiv(rect.right - rect.left, static_cast<int>(dpi), static_cast<int>(from));
    rect.bottom = rect.top + MulDiv(rect.bottom - rect.top, static_cast<int>(dpi), static_cast<int>(from));
    HANDLE target = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process);
    void *remote =
        target ? VirtualAllocEx(target, nullptr, sizeof rect, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE) : nullptr;
    if (!remote || !WriteProcessMemory(target, remote, &rect, sizeof rect, nullptr)) {
        std::fprintf(stderr, "probe: cannot write into the program's memory\n");
        if (target)
            CloseHandle(target);
        return 1;
    }
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(target, remote, 0, MEM_RELEASE);
    CloseHandle(target);
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // Rectangles in real pixels at any dpi: a process that is not aware of
    // the dpi would see them scaled to 96.
    using SetContext = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
    if (const auto set = reinterpret_cast<SetContext>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    else
        SetProcessDPIAware();
    // Plain "\n" line ends.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc > 1 && std::strcmp(argv[1], "news") == 0)
        return listen();
    if (argc > 2 && std::strcmp(argv[1], "dpi") == 0)
        return changeDpi(static_cast<UINT>(std::atoi(argv[2])));
    int found = 0;
    EnumWindows(visit, reinterpret_cast<LPARAM>(&found));
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu && IsWindowVisible(menu))
        std::printf("menu\n");
    EnumWindows(visitDialog, 0);
    std::fflush(stdout);
    if (found == 0) {
        std::fprintf(stderr, "probe: none of the windows TttMain, TttAiuto, JTInfo is open\n");
        return 1;
    }
    return 0;
}

/*
 * Asks Windows for dpi values and frame sizes through functions looked up by name at run time, so
 * the program still starts where they do not exist. Each lookup is made once, on first use, and
 * kept in a static. Without an answer, dpi queries fall back to the screen's dpi and frame sizes
 * to AdjustWindowRectEx.
 */
#include "win32/dpi.h"

namespace win32 {

namespace {

template <typename Function>
Function user32(const char *name)
{
    static HMODULE module = GetModuleHandleW(L"user32.dll");
    return module ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name))) : nullptr;
}

UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

UINT dpiOf(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = user32<GetDpiForWindowFn>("GetDpiForWindow");
    // A null window, or one for which Windows answers 0, gets the system dpi.
    if (getDpiForWindow && window) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    return systemDpi();
}

UINT dpiAt(POINT screenPoint)
{
    // Monitor dpi comes from shcore, which Windows 7 lacks.
    using GetDpiForMonitorFn = HRESULT(WINAPI *)(HMONITOR, int, UINT *, UINT *);
    // Never freed, since the function pointer below stays in use for the rest of the run.
    static HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    static const auto getDpiForMonitor =
        shcore
            ? reinterpret_cast<GetDpiForMonitorFn>(reinterpret_cast<void *>(GetProcAddress(shcore, "GetDpiForMonitor")))
            : nullptr;
    if (getDpiForMonitor) {
        UINT x = 0;
        UINT y = 0;
        HMONITOR monitor = MonitorFromPoint(screenPoint, MONITOR_DEFAULTTONEAREST);
        if (getDpiForMonitor(monitor, 0 /* MDT_EFFECTIVE_DPI */, &x, &y) == S_OK && y > 0)
            return y;
    }
    return systemDpi();
}

SIZE frameSize(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi)
{
    // Adjusting moves the left and top edges below zero: 300 x 200 with 8-pixel borders and a
    // 31-pixel top becomes -8, -31, 308, 208, so the outer size is 316 x 239.
    RECT rect{0, 0, width, height};
    using AdjustForDpiFn = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32<AdjustForDpiFn>("AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&rect, style, menu, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace win32

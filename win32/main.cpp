// Start-up of the Windows program: the main window, and the message loop
// that gives the main window's keys to keyboard play first.
#include "game/random_source.h"
#include "win32/main_window.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <objbase.h>
#include <string>

namespace {

// TTT_SEED=<n> makes the computer's chance moves reproducible, for tests
// that replay a match; otherwise they come from the clock.
std::unique_ptr<game::RandomSource> randomSource()
{
    wchar_t value[32]{};
    const DWORD length = GetEnvironmentVariableW(L"TTT_SEED", value, 32);
    if (length > 0 && length < 32) {
        wchar_t *end = nullptr;
        const unsigned long long seed = std::wcstoull(value, &end, 10);
        if (end && *end == L'\0' && end != value)
            return std::make_unique<game::SeededRandomSource>(static_cast<std::uint32_t>(seed));
    }
    return std::make_unique<game::ClockRandomSource>();
}

// The main window and the message loop; the window is gone when it returns.
int run(HINSTANCE instance, int show)
{
    win32::TttMain main(randomSource());
    if (!main.create(instance, show))
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (main.handleKey(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    return run(instance, show);
}

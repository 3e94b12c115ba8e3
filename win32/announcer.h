// What a screen reader hears besides the controls' own names: the news of
// each action ("The computer takes cell 5.", the result) as a polite live
// region, and the counters named with their captions ("Computer 1"). The
// live region is a text window of no size, so nothing shows on the screen.
// Uses the accessibility annotation service of Windows (COM, loaded when
// connected, not at start) where it exists; without it, the program works
// the same, silently.
#pragma once

#include "win32/winapi.h"

#include <string>

struct IAccPropServices;

namespace win32 {

class Announcer {
public:
    // The live region's control id.
    static constexpr int NewsId = 99;

    Announcer() = default;
    ~Announcer();
    Announcer(const Announcer &) = delete;
    Announcer &operator=(const Announcer &) = delete;

    // Makes the live region in `window`.
    void create(HWND window);
    // Reaches the annotation service and marks the live region polite.
    void connect();
    // Hands the news of an action to the screen reader; empty news says
    // nothing.
    void announce(const std::string &news);
    // Gives `control` the name a screen reader says for it.
    void name(HWND control, const std::string &name);

private:
    HWND news_ = nullptr;
    HMODULE ole_ = nullptr;
    bool comStarted_ = false;
    IAccPropServices *services_ = nullptr;
};

}  // namespace win32

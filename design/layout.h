// The three windows' controls in pixels at a screen's dpi (96 unless
// given), as the windows place them: the table that scripts and tests driving the real program read.
#pragma once

#include "design/look.h"

#include <span>
#include <vector>

namespace design {

// A window with its controls, bottom of the stacking order first.
struct WindowDesign {
    const Window &window;
    std::span<const Control> controls;
};

// TttMain, TttAiuto and JTInfo.
std::span<const WindowDesign> windows();
// The design of `window` (one of the three windows' own records, such as
// design::main::TttMain) with its controls.
const WindowDesign &windowDesign(const Window &window);

// One row of the table: a control's rectangle from the top-left corner of
// its window's inside area, controls inside a frame included; a window's
// own row (control == window) gives its place on the screen and the size
// of its inside area.
struct LayoutRow {
    const char *window;
    const char *control;
    Pixels rect;
};

// The window's row first, then its controls in the order they are built.
std::vector<LayoutRow> layoutRows(const WindowDesign &design, int dpi = 96);

}  // namespace design

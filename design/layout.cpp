/*
 * Joins each window's record to its control list and flattens such a pair into named pixel
 * rectangles. windowDesign searches the table that windows keeps, and layoutRows turns one design
 * into rows at the given dpi. Both throw std::logic_error when a lookup fails.
 */
#include "design/layout.h"

#include "design/about_window.h"
#include "design/help_window.h"
#include "design/main_window.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace design {

std::span<const WindowDesign> windows()
{
    // Static because the returned span points into this array.
    static const std::array<WindowDesign, 3> all{{
        {main::TttMain, main::Controls},
        {help::TttAiuto, help::Controls},
        {about::JTInfo, about::Controls},
    }};
    return all;
}

const WindowDesign &windowDesign(const Window &window)
{
    // Matches by address, not content: a copy of a record is not found.
    for (const WindowDesign &design : windows())
        if (&design.window == &window)
            return design;
    throw std::logic_error(std::string(window.name) + " is not one of the program's windows");
}

std::vector<LayoutRow> layoutRows(const WindowDesign &design, int dpi)
{
    const Window &window = design.window;
    std::vector<LayoutRow> rows{{window.name, window.name, window.place.pixels(dpi)}};
    for (const Control &control : design.controls) {
        Pixels rect = control.place.pixels(dpi);
        if (control.frame) {
            // A frame places its controls from its own corner, each rounded
            // to whole pixels on its own, as the windows do.
            const Control *frame = nullptr;
            for (const Control &c : design.controls)
                if (std::strcmp(c.name, control.frame) == 0)
                    frame = &c;
            if (!frame)
                throw std::logic_error(std::string(control.name) + " lies in a frame that is not in its window");
            // At 96 dpi Brain(1) starts at (8, 24) and its frame IC at (12, 144), giving (20,
            // 168). Only one frame level is added.
            rect.x += frame->place.pixels(dpi).x;
            rect.y += frame->place.pixels(dpi).y;
        }
        rows.push_back({window.name, control.name, rect});
    }
    return rows;
}

}  // namespace design

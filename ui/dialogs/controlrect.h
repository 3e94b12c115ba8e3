// One row of a dialog's design table: a control's name and its rectangle in
// twips, measured from the top-left corner of the window's inside area.
#pragma once

#include "ui/twips.h"

#include <QRect>

namespace dialogs {

struct ControlRect {
    const char *name;
    int left;
    int top;
    int width;
    int height;
};

// The pixel rectangle of a design row.
constexpr QRect pixelRect(const ControlRect &r)
{
    return ui::TwipsRect{r.left, r.top, r.width, r.height}.toPixels();
}

} // namespace dialogs

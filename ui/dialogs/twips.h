// The dialogs' designs give every place and size in twips; these helpers turn
// them into pixels at 96 dots per inch (15 twips to the pixel).
#pragma once

#include <QRect>

namespace dialogs {

// Pixels for a length of `twips` (>= 0), rounded to the nearest pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

static_assert(px(7) == 0 && px(8) == 1 && px(1540) == 103 && px(6390) == 426);

// One row of a design table: a control's name and its rectangle in twips,
// measured from the top-left corner of the window's inside area.
struct ControlRect {
    const char *name;
    int left;
    int top;
    int width;
    int height;
};

// The pixel rectangle of a design row.
inline QRect pixelRect(const ControlRect &r)
{
    return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

} // namespace dialogs

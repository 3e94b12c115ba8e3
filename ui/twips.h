// Every window is laid out in twips (1/1440 inch); at 96 dots per inch
// fifteen twips make one pixel. Each window keeps a table of its own place
// and of its controls' rectangles in twips, one row per control, and puts
// them on screen through place(), the one conversion to pixels.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {

// Twips to pixels at 96 dpi, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// One row of a window's table: a control's name and its rectangle in twips,
// from the top-left corner of its window's inside area (or of its frame, for
// a control inside a frame). A window's own row gives its place on the
// screen and the size of its inside area.
struct Place {
    const char *name;
    int left;
    int top;
    int width;
    int height;

    constexpr QRect pixels() const { return {px(left), px(top), px(width), px(height)}; }
};

// Names `widget` after its row and puts it at the row's rectangle.
template <typename W>
W *place(W *widget, const Place &row)
{
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(row.pixels());
    return widget;
}

static_assert(px(15) == 1 && px(495) == 33 && px(4065) == 271 && px(4305) == 287);

}  // namespace ui

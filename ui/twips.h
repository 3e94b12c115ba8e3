// Every window is laid out in twips (1/1440 inch) in its design
// (design/*_window.h); at 96 dots per inch fifteen twips make one pixel.
// place() puts a control where its design row says, the one conversion to
// pixels.
#pragma once

#include "design/look.h"

#include <QRect>
#include <QString>
#include <QWidget>

namespace ui {

using design::px;

// The rectangle in pixels at 96 dpi.
constexpr QRect pixels(const design::Twips &place)
{
    const design::Pixels p = place.pixels();
    return {p.x, p.y, p.width, p.height};
}

// Names `widget` after its design row and puts it at the row's rectangle.
template <typename W>
W *place(W *widget, const design::Control &row)
{
    widget->setObjectName(QString::fromLatin1(row.name));
    widget->setGeometry(pixels(row.place));
    return widget;
}

}  // namespace ui

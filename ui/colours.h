// The program's colours (design/colours.h) as Qt colours.
#pragma once

#include "design/colours.h"

#include <QColor>

namespace ui {

constexpr QColor qColor(design::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace ui

namespace ui::colours {

// What the windows' own drawing needs beyond the colours that their
// controls' design rows and the match give: the text that reads where the
// scheme's does not, the etched frames' two lines and the disabled captions.
inline constexpr QColor Black = qColor(design::colours::Black);
inline constexpr QColor White = qColor(design::colours::White);
inline constexpr QColor DarkGrey = qColor(design::colours::DarkGrey);

}  // namespace ui::colours

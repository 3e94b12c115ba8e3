// Text colour that reads on the program's fixed grounds. The grounds do not
// follow the user's colour scheme, but the window text does; a scheme whose
// window text is light (a dark scheme) would leave it unreadable on them.
// The scheme's colour is kept wherever its contrast ratio on the ground is
// at least 4.5 : 1, as the web's accessibility guidelines ask of body text,
// and black is used where it is not.
#pragma once

#include "ui/colours.h"

#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace ui {

// Relative luminance of an sRGB colour: 0 for black, 1 for white.
inline double relativeLuminance(const QColor &colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// From 1 (the same luminance) to 21 (black on white).
inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline QColor readableText(const QColor &text, const QColor &ground)
{
    return contrastRatio(text, ground) >= 4.5 ? text : colours::Black;
}

// Sets the active and inactive colour of the text `role` of `palette` to one
// that reads on `ground`; the disabled text is left to the caller.
inline void makeReadable(QPalette &palette, QPalette::ColorRole role, const QColor &ground)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, readableText(palette.color(group, role), ground));
}

}  // namespace ui

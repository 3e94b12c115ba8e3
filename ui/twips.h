// Window designs are laid out in twips (1/1440 inch); at 96 dots per inch
// fifteen twips make one pixel. Every position and size of the windows is
// kept in twips, as designed, and converted here, in one place.
#pragma once

#include <QRect>

namespace ui {

// Twips to pixels at 96 dpi, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A rectangle given in twips: left, top, width, height.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;

    constexpr QRect toPixels() const { return {px(left), px(top), px(width), px(height)}; }
};

static_assert(px(15) == 1 && px(495) == 33 && px(4065) == 271 && px(4305) == 287);

} // namespace ui

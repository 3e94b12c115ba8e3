// The board icon at the sizes desktops ask for, made of its own pixels and
// never of new colours. Plain C++: the tool that writes the desktop icons
// (PNG through Qt) and the one that writes the Windows icon (.ico, without
// Qt) both take their pictures from here.
#pragma once

#include "design/pictures.h"

#include <optional>

namespace assets {

// The 32 x 32 `icon` as an n x n picture:
// - 32: the icon itself;
// - a multiple of 32: each pixel enlarged to a k x k square;
// - another size above 32: the icon itself, centred on a transparent canvas;
// - below 32: the icon with whole columns and rows left out
//   (icon_reductions.h).
// Nothing for a size no rule covers (below 32 without a reduction, or n < 1).
std::optional<design::Image> iconAtSize(const design::Image &icon, int n);

}  // namespace assets

// The option buttons' round box as the classic Windows look draws it at
// 96 dpi: 12 x 12 pixels, a sunken ring of two pixels in the 3D colours
// around a white inside, a black dot on the chosen one; a locked one has
// the button face's grey inside and a grey dot. The page shows it in
// place of the browser's own, enlarged by whole pixels.
#pragma once

#include "design/pictures.h"

namespace web {

inline constexpr int OptionBoxSize = 12;

// The box of a chosen or not, enabled or locked option button; the
// corners outside the ring are transparent.
design::Image optionBox(bool chosen, bool enabled);

}  // namespace web

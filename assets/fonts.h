// The windows' fonts as Qt fonts. The windows are laid out for "MS Sans
// Serif" and "System" (design/fonts.h), neither of which exists on Linux;
// both are drawn with Liberation Sans, the packaged sans-serif face whose
// widths match them closest, at the same point size and weight, so every
// caption fits the control it was made for.
#pragma once

#include "design/look.h"

#include <QFont>

namespace assets {

// The face that stands in for both.
inline constexpr const char *SansFace = "Liberation Sans";

QFont font(const design::Font &font);

}  // namespace assets

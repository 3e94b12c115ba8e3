// The fonts the windows are laid out for. Neither "MS Sans Serif" nor
// "System" exists on most systems: a front end draws them with the face
// whose widths match them closest, at the same size and weight.
#pragma once

#include "design/look.h"

namespace design::fonts {

inline constexpr Font SansBold{"MS Sans Serif", 8.25, true, false};
inline constexpr Font Sans{"MS Sans Serif", 8.25, false, false};
inline constexpr Font SansItalic{"MS Sans Serif", 8.25, false, true};
inline constexpr Font LargeSansBold{"MS Sans Serif", 9.75, true, false};
inline constexpr Font System{"System", 9.75, true, false};

}  // namespace design::fonts

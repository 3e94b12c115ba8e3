// The program's colours, each named once. All but the about icon's ground
// are entries of the classic sixteen-colour palette or of its grey ramp.
#pragma once

#include "design/look.h"

namespace design::colours {

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb LightGrey{192, 192, 192};  // the windows' ground
inline constexpr Rgb DarkGrey{128, 128, 128};   // the cells' and about window's ground
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb DarkRed{192, 0, 0};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Cyan{0, 255, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb DarkOlive{64, 64, 0};  // the about icon's ground

}  // namespace design::colours

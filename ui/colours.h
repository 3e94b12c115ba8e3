// The program's colours, each named once. All but the about icon's ground
// are entries of the classic sixteen-colour palette or of its grey ramp.
#pragma once

#include <QColor>

namespace ui::colours {

inline constexpr QColor Black(0, 0, 0);
inline constexpr QColor White(255, 255, 255);
inline constexpr QColor LightGrey(192, 192, 192);  // the windows' ground
inline constexpr QColor DarkGrey(128, 128, 128);   // the cells' and about window's ground
inline constexpr QColor Red(255, 0, 0);
inline constexpr QColor DarkRed(192, 0, 0);
inline constexpr QColor Green(0, 128, 0);
inline constexpr QColor Blue(0, 0, 255);
inline constexpr QColor Cyan(0, 255, 255);
inline constexpr QColor Yellow(255, 255, 0);
inline constexpr QColor DarkOlive(64, 64, 0);  // the about icon's ground

}  // namespace ui::colours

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

inline constexpr QColor Black = qColor(design::colours::Black);
inline constexpr QColor White = qColor(design::colours::White);
inline constexpr QColor LightGrey = qColor(design::colours::LightGrey);
inline constexpr QColor DarkGrey = qColor(design::colours::DarkGrey);
inline constexpr QColor Red = qColor(design::colours::Red);
inline constexpr QColor DarkRed = qColor(design::colours::DarkRed);
inline constexpr QColor Green = qColor(design::colours::Green);
inline constexpr QColor Blue = qColor(design::colours::Blue);
inline constexpr QColor Cyan = qColor(design::colours::Cyan);
inline constexpr QColor Yellow = qColor(design::colours::Yellow);
inline constexpr QColor DarkOlive = qColor(design::colours::DarkOlive);

}  // namespace ui::colours

// What the about window JTInfo looks like: the game's title and release,
// the maker's name, an icon and an OK button, and the signature printed on
// the window while a mouse button is held on the icon.
#pragma once

#include "design/colours.h"
#include "design/fonts.h"
#include "design/look.h"

#include <array>

namespace design::about {

using namespace design::colours;

// The window's own text colour, cyan, is the signature's.
// clang-format off
inline constexpr Window JTInfo{"JTInfo", "About", {2325, 2175, 5055, 2145},
    fixed(DarkGrey), fixed(Cyan), &fonts::System};
// clang-format on

// clang-format off
constexpr Control title(const char *name, Twips place, Colour text, const Font &font, const char *caption = "")
{
    return {.kind = Kind::Label, .name = name, .place = place, .caption = caption, .text = text,
            .ground = fixed(DarkGrey), .font = &font, .align = Align::Centre};
}
inline constexpr Control JTIcona{.kind = Kind::PictureBox, .name = "JTIcona", .place = {240, 150, 480, 495},
    .ground = fixed(DarkOlive)};
inline constexpr Control btn_OK{.kind = Kind::CommandButton, .name = "btn_OK", .place = {2040, 1540, 1080, 360},
    .caption = "&OK", .font = &fonts::SansBold};
inline constexpr Control Titolo1 = title("Titolo1", {840, 300, 3375, 255}, fixed(White), fonts::LargeSansBold);
inline constexpr Control Titolo2 = title("Titolo2", {1320, 700, 2535, 220}, WindowText, fonts::SansItalic);
inline constexpr Control Titolo3 = title("Titolo3", {1320, 1125, 2535, 225}, WindowText, fonts::SansBold, "Tarvessa s.a.s.");
// clang-format on

// The visible controls, icon first as in the tab order.
inline constexpr std::array Controls{JTIcona, btn_OK, Titolo1, Titolo2, Titolo3};
// The controls that take the focus, in the tab order; the first has it as
// the window opens. Keys act only on the OK button, so a key typed while
// the icon has the focus does nothing until Tab.
inline constexpr std::array FocusOrder{&JTIcona, &btn_OK};

// The captions of Titolo1 and Titolo2, which the main window's About
// command gives them.
inline constexpr const char *Title = "Tic Tac Toe for Windows 95";
inline constexpr const char *Release = "Release 1.00 - 1998";

// Printed at the window's top-left after this many empty lines.
inline constexpr const char *Signature = " Ostvu#Pelk";
inline constexpr int SignatureEmptyLines = 4;

}  // namespace design::about

// What the help window TttAiuto looks like: a list of 33 rows of text and
// an OK button.
#pragma once

#include "design/colours.h"
#include "design/fonts.h"
#include "design/look.h"

#include <array>
#include <string_view>

namespace design::help {

using namespace design::colours;

// clang-format off
inline constexpr Window TttAiuto{"TttAiuto", "Help", {1710, 1395, 6390, 4560},
    fixed(LightGrey), WindowText, &fonts::SansBold};
// clang-format on

// clang-format off
inline constexpr Control lisAiuto{.kind = Kind::ListBox, .name = "lisAiuto", .place = {240, 360, 5895, 3345},
    .text = fixed(Black), .ground = fixed(White)};
inline constexpr Control btnOK{.kind = Kind::CommandButton, .name = "btnOK", .place = {2580, 3960, 1215, 375},
    .caption = "&OK"};
// clang-format on

// The controls in tab order, which is also their stacking order from the
// bottom.
inline constexpr std::array Controls{lisAiuto, btnOK};
// The controls that take the focus, in the tab order; the first has it as
// the window opens.
inline constexpr std::array FocusOrder{&lisAiuto, &btnOK};

inline constexpr const char *Separator = "______________________________________________________";
static_assert(std::string_view(Separator).size() == 54);

// The help text, one entry per list row; "" rows are real, empty entries.
inline constexpr std::array<const char *, 33> HelpRows{
    "TIC TAC TOE for Windows 95",
    "Release 1.0",
    "Copyright (C) 1998 Tarvessa s.a.s.",
    "All rights reserved.",
    "",
    "This program is freeware: you may copy it",
    "and give it away, but you may not sell it.",
    "",
    "DISCLAIMER",
    "This program is provided \"as is\", without",
    "warranty of any kind, expressed or implied,",
    "including the warranty of fitness for any",
    "particular purpose. Tarvessa s.a.s. takes no",
    "responsibility for any loss or damage, direct",
    "or indirect, that arises from the use of this",
    "program or from being unable to use it.",
    "The whole risk of using the program is borne",
    "by the user.",
    Separator,
    "",
    "TIC TAC TOE (Tris, Filetto) is an easy game to relax.",
    "You win with a horizontal, vertical or diagonal line.",
    Separator,
    "",
    "Tarvessa s.a.s.",
    "di M. Esempio & C.",
    "Via dell'Esempio, 12",
    "00000 Borgofinto (XX)",
    "Italy",
    "",
    "Tel. +1 201 555 0147",
    "E-mail: info@example.com",
    "Web: http://www.example.com",
};

}  // namespace design::help

// What the main window TttMain looks like: its own settings, every control
// with its place, caption, colours and font, the Game menu, and the texts
// and colours of the message line.
#pragma once

#include "design/colours.h"
#include "design/fonts.h"
#include "design/look.h"
#include "design/pictures.h"

#include <array>

namespace design::main {

using namespace design::colours;

// clang-format off
inline constexpr Window TttMain{"TttMain", "Tic tac toe", {2745, 1800, 4065, 4305},
    fixed(LightGrey), WindowText, &fonts::SansBold};
// clang-format on

// clang-format off
// The cells row by row, as on the board, indexed from 1. Columns and rows
// start every 480 twips while a cell is 495 square, so neighbours share a
// border line.
constexpr Control cell(const char *name, int left, int top)
{
    return {.kind = Kind::PictureBox, .name = name, .place = {left, top, 495, 495},
            .text = WindowText, .ground = fixed(DarkGrey), .border = true};
}
inline constexpr std::array<Control, 10> T{{
    {},
    cell("T(1)", 2400, 720),  cell("T(2)", 2880, 720),  cell("T(3)", 3360, 720),
    cell("T(4)", 2400, 1200), cell("T(5)", 2880, 1200), cell("T(6)", 3360, 1200),
    cell("T(7)", 2400, 1680), cell("T(8)", 2880, 1680), cell("T(9)", 3360, 1680),
}};

inline constexpr Control Messaggio{.kind = Kind::Label, .name = "Messaggio", .place = {180, 180, 3690, 375},
    .caption = "Match!", .text = fixed(Blue), .font = &fonts::LargeSansBold, .align = Align::Centre, .border = true};

// The counters' captions, and the counters on black beside them.
constexpr Control caption(const char *name, int top, const char *text)
{
    return {.kind = Kind::Label, .name = name, .place = {2460, top, 855, 255}, .caption = text, .align = Align::Right};
}
constexpr Control counter(const char *name, int top, Rgb text)
{
    return {.kind = Kind::Label, .name = name, .place = {3360, top, 495, 255}, .caption = "0",
            .text = fixed(text), .ground = fixed(Black), .align = Align::Centre, .border = true};
}
inline constexpr Control Label2 = caption("Label2", 2400, "Human");
inline constexpr Control Label1 = caption("Label1", 2640, "Computer");
inline constexpr Control Label3 = caption("Label3", 2880, "Parity");
inline constexpr Control PU = counter("PU", 2400, Cyan);
inline constexpr Control PC = counter("PC", 2640, DarkRed);
inline constexpr Control PP = counter("PP", 2880, Green);

// Who moves first; the indices are the turn values.
inline constexpr Control Primo_giocatore{.kind = Kind::Frame, .name = "Primo_giocatore",
    .place = {180, 660, 2115, 1275}, .caption = "Turn"};
inline constexpr std::array<Control, 3> Primo{{
    {},
    {.kind = Kind::OptionButton, .name = "Primo(1)", .place = {120, 780, 1515, 255}, .caption = "&Computer", .frame = "Primo_giocatore"},
    {.kind = Kind::OptionButton, .name = "Primo(2)", .place = {120, 420, 1215, 255}, .caption = "&Human", .frame = "Primo_giocatore"},
}};

// The computer level; the indices are the levels.
inline constexpr Control IC{.kind = Kind::Frame, .name = "IC", .place = {180, 2160, 2115, 1935},
    .caption = "Computer level"};
inline constexpr std::array<Control, 5> Brain{{
    {},
    {.kind = Kind::OptionButton, .name = "Brain(1)", .place = {120, 360, 1455, 255}, .caption = "&Umpire", .frame = "IC"},
    {.kind = Kind::OptionButton, .name = "Brain(2)", .place = {120, 720, 1215, 255}, .caption = "&Defender", .frame = "IC"},
    {.kind = Kind::OptionButton, .name = "Brain(3)", .place = {120, 1080, 1395, 255}, .caption = "&Forward", .frame = "IC"},
    {.kind = Kind::OptionButton, .name = "Brain(4)", .place = {120, 1440, 1215, 255}, .caption = "F&ootball", .frame = "IC"},
}};
// The board icon, on the spot where the level frame covers Picture1.
inline constexpr Control Picture2{.kind = Kind::PictureBox, .name = "Picture2", .place = {1560, 1380, 495, 495},
    .frame = "IC"};
// Decoration on yellow that the level frame covers: never seen.
inline constexpr Control Picture1{.kind = Kind::PictureBox, .name = "Picture1", .place = {1740, 3540, 480, 480},
    .ground = fixed(Yellow)};

inline constexpr Control btnInizio{.kind = Kind::CommandButton, .name = "btnInizio", .place = {2400, 3300, 1455, 315},
    .caption = "&Start"};
inline constexpr Control btnOK{.kind = Kind::CommandButton, .name = "btnOK", .place = {2400, 3780, 1455, 315},
    .caption = "&OK"};

// Every control, bottom of the stacking order first: a later one covers an
// earlier one where they overlap (cells by one pixel, Picture1 under IC).
inline constexpr std::array Controls{
    Messaggio, Label1, Label2, Label3, PC, PU, PP,
    T[1], T[2], T[3], T[4], T[5], T[6], T[7], T[8], T[9],
    Picture1,
    Primo_giocatore, Primo[2], Primo[1],
    IC, Brain[1], Brain[2], Brain[3], Brain[4], Picture2,
    btnInizio, btnOK,
};

// The controls that take the keyboard focus, in the order Tab visits them;
// labels, frames and pictures never take it.
inline constexpr std::array FocusOrder{
    &T[1], &T[2], &T[3], &T[4], &T[5], &T[6], &T[7], &T[8], &T[9],
    &Primo[2], &Primo[1], &Brain[1], &Brain[2], &Brain[3], &Brain[4],
    &btnInizio, &btnOK,
};
// clang-format on

// The focus ring of a cell that the keyboard gave the focus: two outlines
// inside the border, the outer `inset` pixels in, the inner one further,
// seen on the cells' ground and on every picture.
struct FocusRing {
    Rgb outer;
    Rgb inner;
    int inset;
};
inline constexpr FocusRing CellFocusRing{White, Black, 2};

// The cells' mouse pointer is the human's mark, O, held at this pixel:
// the centre of the 32 x 32 face.
inline constexpr Picture CellCursor = Picture::O;
inline constexpr int CellCursorHotSpotX = 16;
inline constexpr int CellCursorHotSpotY = 16;

// The Game menu and its items, top to bottom; a null caption is a
// separator line. Menus keep the desktop's regular weight.
struct MenuItem {
    const char *name;
    const char *caption;
};
inline constexpr MenuItem Gioco{"Gioco", "&Game"};
inline constexpr MenuItem Aiuto{"Aiuto", "&Help"};
inline constexpr MenuItem rigaa{"rigaa", nullptr};
inline constexpr MenuItem Info{"Info", "&About"};
inline constexpr MenuItem rigab{"rigab", nullptr};
inline constexpr MenuItem Fine{"Fine", "&End"};
inline constexpr std::array GiocoItems{Aiuto, rigaa, Info, rigab, Fine};
inline constexpr const Font &MenuFont = fonts::Sans;

// What the message line says at the start of a match and at its end, in
// which colour.
struct Message {
    const char *text;
    Rgb colour;
};
inline constexpr Message Go{"Go!", Blue};
inline constexpr Message ComputerWins{"I win, the computer!", Red};
inline constexpr Message HumanWins{"You win, human being!", Blue};
inline constexpr Message Draw{"Parity!", Green};

}  // namespace design::main

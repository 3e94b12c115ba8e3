// Whole matches as table rows, played from Start by clicks: who moves
// first, the level, the computer's chance cells and the human's cells,
// against the board, the pictures, the message and its colour, the score
// and the news of each action. The match's own tests and the window tests
// read the same rows; a window test adds only what the window shows.
#pragma once

#include "design/colours.h"
#include "game/match.h"

#include <array>

namespace testsupport {

struct MatchCase {
    const char *name;
    game::First first;
    game::Level level;
    const char *draws;     // the computer's chance cells, in order
    const char *clicks;    // the human's cells, in order
    const char *board;     // "OOO/XX./...": marks
    const char *pictures;  // "FFF/XX./...": X, O, V(c), F(el), I(nf), '.' for none
    const char *message;
    design::Rgb colour;
    const char *counters;  // computer wins, human wins, draws: "0,1,0"
    const char *news;      // what each action said, split by |
};

// clang-format off
inline constexpr auto Human = game::First::Human;
inline constexpr auto Computer = game::First::Computer;
inline constexpr std::array MatchCases{
    // Ended matches.
    MatchCase{"human wins, no reply", Human, 4, "45", "123",
        "OOO/XX./...", "FFF/XX./...", "You win, human being!", design::colours::Blue, "0,1,0",
        "Go!|The computer takes cell 4.|The computer takes cell 5.|You win, human being!"},
    MatchCase{"computer wins at Forward", Computer, 3, "12", "45",
        "XXX/OO./...", "VVV/II./...", "I win, the computer!", design::colours::Red, "1,0,0",
        "Go! The computer takes cell 1.|The computer takes cell 2.|The computer takes cell 3. I win, the computer!"},
    MatchCase{"Umpire completes its line before blocking", Human, 1, "1", "532",
        "XOO/XO./X..", "VII/VI./V..", "I win, the computer!", design::colours::Red, "1,0,0",
        "Go!|The computer takes cell 1.|The computer takes cell 7.|The computer takes cell 4. I win, the computer!"},
    MatchCase{"an X off the line keeps its picture", Computer, 4, "1549", "236",
        "XOO/XXO/..X", "VII/XVI/..V", "I win, the computer!", design::colours::Red, "1,0,0",
        "Go! The computer takes cell 1.|The computer takes cell 5.|The computer takes cell 4."
        "|The computer takes cell 9. I win, the computer!"},
    MatchCase{"draw on the fifth O", Human, 4, "2576", "14389",
        "OXO/OXX/XOO", "OXO/OXX/XOO", "Parity!", design::colours::Green, "0,0,1",
        "Go!|The computer takes cell 2.|The computer takes cell 5.|The computer takes cell 7."
        "|The computer takes cell 6.|Parity!"},
    MatchCase{"the computer's fifth X fills the board", Computer, 4, "13489", "2576",
        "XOX/XOO/OXX", "XOX/XOO/OXX", "Parity!", design::colours::Green, "0,0,1",
        "Go! The computer takes cell 1.|The computer takes cell 3.|The computer takes cell 4."
        "|The computer takes cell 8.|The computer takes cell 9. Parity!"},
    MatchCase{"full board with two lines is a win", Human, 4, "1379", "28465",
        "XOX/OOO/XOX", "XOX/FFF/XOX", "You win, human being!", design::colours::Blue, "0,1,0",
        "Go!|The computer takes cell 1.|The computer takes cell 3.|The computer takes cell 7."
        "|The computer takes cell 9.|You win, human being!"},

    // Running matches: the computer's reply at each level, either side first.
    // O holds 1 and 2 and threatens 3; X has no line of its own to complete.
    MatchCase{"human first, Umpire blocks", Human, 1, "5", "12",
        "OOX/.X./...", "OOX/.X./...", "Go!", design::colours::Blue, "0,0,0",
        "Go!|The computer takes cell 5.|The computer takes cell 3."},
    MatchCase{"human first, Defender blocks", Human, 2, "5", "12",
        "OOX/.X./...", "OOX/.X./...", "Go!", design::colours::Blue, "0,0,0",
        "Go!|The computer takes cell 5.|The computer takes cell 3."},
    MatchCase{"human first, Forward plays by chance", Human, 3, "59", "12",
        "OO./.X./..X", "OO./.X./..X", "Go!", design::colours::Blue, "0,0,0",
        "Go!|The computer takes cell 5.|The computer takes cell 9."},
    MatchCase{"human first, Football plays by chance", Human, 4, "59", "12",
        "OO./.X./..X", "OO./.X./..X", "Go!", design::colours::Blue, "0,0,0",
        "Go!|The computer takes cell 5.|The computer takes cell 9."},
    MatchCase{"computer first, Umpire blocks", Computer, 1, "59", "12",
        "OOX/.X./..X", "OOX/.X./..X", "Go!", design::colours::Blue, "0,0,0",
        "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 3."},
    MatchCase{"computer first, Defender blocks", Computer, 2, "59", "12",
        "OOX/.X./..X", "OOX/.X./..X", "Go!", design::colours::Blue, "0,0,0",
        "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 3."},
    MatchCase{"computer first, Forward plays by chance", Computer, 3, "597", "12",
        "OO./.X./X.X", "OO./.X./X.X", "Go!", design::colours::Blue, "0,0,0",
        "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 7."},
    MatchCase{"computer first, Football plays by chance", Computer, 4, "597", "12",
        "OO./.X./X.X", "OO./.X./X.X", "Go!", design::colours::Blue, "0,0,0",
        "Go! The computer takes cell 5.|The computer takes cell 9.|The computer takes cell 7."},
};
// clang-format on

}  // namespace testsupport

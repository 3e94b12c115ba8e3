// Replays the inputs that a web test gives the page through the game's own
// Match with the same seed, and says what the page must show and say after
// each. Reads one input a line from standard input:
//   start FIRST LEVEL   Start, FIRST 1 computer or 2 human, LEVEL 1..4;
//   click CELL          a click on cell CELL, or Space or Enter on it;
//   digit D             the digit key D (0..9);
//   arrow CELL DIR      an arrow key on cell CELL, DIR 0 left, 1 right,
//                       2 up, 3 down;
//   locked              the access key of a choice locked by the match;
// and writes one line for each, tab-separated: the nine cells' pictures
// (nine of . X O V F I), their nine spoken names, the message, its colour
// (RRGGBB), the counters' spoken names (PC, PU, PP) and the news (empty:
// none).
// usage: web_replay SEED
#include "game/match.h"
#include "game/random_source.h"
#include "picture_letters.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_replay SEED\n");
        return 2;
    }
    game::Match match(
        std::make_unique<game::SeededRandomSource>(static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10))));
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string what;
        int a = 0, b = 0;
        in >> what;
        if (what != "locked")
            in >> a;
        if (what == "start" || what == "arrow")
            in >> b;
        const game::View *view = nullptr;
        if (what == "start")
            view = &match.btnInizioClick(static_cast<game::First>(a), static_cast<game::Level>(b));
        else if (what == "click")
            view = &match.TClick(static_cast<game::Cell>(a));
        else if (what == "digit")
            view = a == 0 ? &match.keyScore() : &match.keyDigit(static_cast<game::Cell>(a));
        else if (what == "arrow")
            view = &match.keyArrow(static_cast<game::Cell>(a), static_cast<game::Arrow>(b));
        else if (what == "locked")
            view = &match.keyLockedChoice();
        if (!view || !in) {
            std::fprintf(stderr, "web_replay: cannot read the input \"%s\"\n", line.c_str());
            return 2;
        }
        std::string out;
        for (game::Cell i = 1; i <= game::CellCount; ++i)
            out += testsupport::pictureLetter(view->T[static_cast<std::size_t>(i)].picture);
        for (game::Cell i = 1; i <= game::CellCount; ++i)
            out += '\t' + view->T[static_cast<std::size_t>(i)].name;
        char colour[8];
        std::snprintf(colour, sizeof colour, "%02X%02X%02X", view->messageColour.red, view->messageColour.green,
                      view->messageColour.blue);
        out += '\t' + view->Messaggio + '\t' + colour + '\t' + view->PC.name + '\t' + view->PU.name + '\t'
               + view->PP.name + '\t' + view->news;
        std::cout << out << '\n';
    }
    return 0;
}
